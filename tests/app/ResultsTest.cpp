/*
 * Checks what follows a finished battle: the sums and reports built from its result, how chest
 * drops and reward popups are drawn, when stories are told, and how generals gain experience. The
 * fixture cases call plain rules on a database and a player they own, so they may alter rows and
 * user freely. Cases that need the running app start a Rig, and some log in through a Journey
 * before they measure anything.
 */
#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/db/TextRows.h"
#include "app/rules/HeroExperience.h"
#include "app/rules/Inventory.h"
#include "app/scenes/results/ChestDrops.h"
#include "app/scenes/results/ResultParts.h"
#include "app/scenes/results/ResultReport.h"
#include "app/scenes/results/WinEndScreen.h"
#include "app/scenes/shared/RewardPopup.h"
#include "app/scenes/story/Drama.h"
#include "app/scenes/story/StoryQueue.h"
#include "drive/Journey.h"
#include "drive/Rig.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Audio.h"
#include "support/SmallContent.h"

namespace ms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The members are initialised before the constructor body runs, so the user is made from the
// content as loaded and the stage's gold is changed afterwards. The database must stay declared
// above the user, which is built from it.
class Results : public testing::Test {
protected:
    Results() {
        db::Stage row = stage();
        row.gold = 500;
        database.taskInfo.put(row.code, row);
    }

    const db::Stage& stage() const { return database.taskInfo.at("task1"); }

    // The result points at the row inside the database, so it must not outlive the fixture. With
    // all three flags false it serves as a loss too, still carrying the 12 kills and the boss
    // code.
    BattleResult won(std::array<bool, 3> stars) const {
        return {.stage = &stage(), .stars = stars, .money = 40, .monsterCount = 12, .bossCode = "boss01"};
    }

    Database database = small::content();
    User user = PublicMethod::newPlayer(database, 0);
};

TEST_F(Results, AWinReportsItsStarsAndTheStarGoldWithoutItsBonus) {
    const BattleResult result = won({true, false, true});
    // Two of the three flags are set, so the count is 2, and with the stage's gold at 500 the star
    // gold comes to 300. The report adds that to the battle's own money total.
    const ResultSums sums = sumsOf(user, database, result, starCount(result));
    EXPECT_EQ(sums.stars, 2);
    EXPECT_EQ(sums.starGold.total, 300);
    const msg::FightFinish report = fightReport(result, sums);
    EXPECT_EQ(report.dwScore, 2);
    EXPECT_EQ(report.dwGetMoney, sums.money.total + 300);
    EXPECT_THAT(report.stars, ElementsAre(1, 0, 1));
    EXPECT_EQ(report.MonsterCount, 12);
    EXPECT_EQ(report.sweepType, msg::FightFinish::Sweep::once);
    EXPECT_EQ(fightReport(result, sums, true).sweepType, msg::FightFinish::Sweep::repeated);

    // The sums above were taken before this flag was set, so their totals are the undoubled ones.
    // A money total of 40, for example, would have to be reported as 2 * (40 + 300) = 680.
    user.useGold = true;
    EXPECT_EQ(sumsOf(user, database, result, 2).reported, 2 * (sums.money.total + 300));
}

TEST_F(Results, ALossReportsNoStarsAndNoKills) {
    // The empty braces set all three star flags to false. Kills and boss code stay filled in,
    // which shows that the report itself leaves them out for a loss.
    const BattleResult result = won({});
    const msg::FightFinish report = fightReport(result, sumsOf(user, database, result, 0));
    EXPECT_EQ(report.dwScore, 0);
    EXPECT_EQ(report.wType, 1);
    EXPECT_THAT(report.stars, IsEmpty());
    EXPECT_EQ(report.MonsterCount, 0);
    EXPECT_EQ(report.BossCode, "");
    EXPECT_EQ(report.dwGetMoney, sumsOf(user, database, result, 0).money.total) << "a loss pays no star gold";
}

TEST_F(Results, AnActivityIsReportedOnlyWhenItsRowExists) {
    BattleResult result = won({true, true, false});
    result.activity = true;
    const ResultSums sums = sumsOf(user, database, result, 2);
    EXPECT_FALSE(activityReport(user, database, result, sums, true));
    user.ActivityCode = "nowhere";
    EXPECT_FALSE(activityReport(user, database, result, sums, true));
}

TEST(ResultLayout, ChestItemsAndFeatureIconsStandWhereThePlayerCanSeeThem) {
    EXPECT_THAT(dropSlots(0), IsEmpty());
    EXPECT_THAT(dropSlots(3), ElementsAre(Vec2{0, 75}, Vec2{-90, -75}, Vec2{90, -75}));
    EXPECT_THAT(dropSlots(6), SizeIs(6));
    EXPECT_THAT(featureIconXs(1), ElementsAre(1179));
    // Neighbours stand 128 apart, which leaves 16 between icons 112 wide. The last one ends at
    // 1217 + 56 = 1273.
    EXPECT_THAT(featureIconXs(3), ElementsAre(961, 1089, 1217));
    for (const double x : featureIconXs(5)) {
        EXPECT_GT(x - 56, 0) << "icons are 112 wide";
        EXPECT_LT(x + 56, screen::width);
    }
}

TEST(ChestItems, EachEntryIsDrawnAsItsKindAsks) {
    Rig rig;
    const Database& database = rig.app().db();
    // Yields an empty string when the node or its picture is absent, since casting a null pointer
    // gives null again. A missing icon then fails the comparison instead of dereferencing null.
    const auto picture = [](const Node& icon) {
        const auto* sprite = dynamic_cast<const Sprite*>(icon.find("picture"));
        return sprite && sprite->picture() ? sprite->picture()->path : "";
    };
    const db::Material& material = *database.material.begin();
    const db::Equip& equip = *database.equip.begin();

    const auto diamonds = drawChestItem(database, {1, 30});
    EXPECT_EQ(picture(*diamonds), "data/common/diamondbig.png");
    EXPECT_DOUBLE_EQ(diamonds->find("picture")->scale().x, 0.7);
    EXPECT_EQ(diamonds->find("amount")->shownText(), "30");
    EXPECT_EQ(picture(*drawChestItem(database, {2, 500})), "data/common/moneybig.png");

    const auto several = drawChestItem(database, {material.id, 3});
    EXPECT_EQ(picture(*several), "data/icon/material/" + material.res + ".png");
    EXPECT_EQ(several->find("name")->shownText(), material.name);
    ASSERT_NE(several->find("count"), nullptr);
    EXPECT_EQ(several->find("count")->children().front()->shownText(), "3");
    EXPECT_EQ(drawChestItem(database, {material.id, 1})->find("count"), nullptr) << "one needs no badge";
    const auto gear = drawChestItem(database, {equip.id, 2});
    EXPECT_EQ(picture(*gear), "data/icon/equip/" + equip.res + ".png");
    EXPECT_EQ(gear->find("count"), nullptr) << "equipment is never counted";

    const auto unknown = drawChestItem(database, {987654, 1});
    EXPECT_NE(unknown->find("frame"), nullptr) << "an id that names nothing is the bare frame";
    EXPECT_EQ(unknown->find("picture"), nullptr);
    // A quantity of 0 gives an empty node, without even the frame that an unknown id gets.
    EXPECT_EQ(drawChestItem(database, {material.id, 0})->childCount(), 0U);
}

// The frame shows the stars of the general's row, not those he has risen to since.
TEST(ResultGenerals, EachShowsTheStarsOfHisRow) {
    Rig rig;
    Journey journey{rig};
    journey.play("admin skip-tutorial \n login 孙叔弼 \n until scene MainScene");
    MyApp& app = rig.app();
    Hero& hero = app.editUser().heros.begin()->second;
    const std::size_t rowStars = static_cast<std::size_t>(app.db().guns.find(hero.id)->star);
    // Whatever the row says, at least two of these three values differ from it, so a frame that
    // read the hero's current stars would fail.
    for (const int star : {1, 3, 4}) {
        hero.star = star;
        const HeroExpFrame frame(app, hero, 10, false);
        ASSERT_NE(frame.find("heroStars"), nullptr);
        EXPECT_EQ(frame.find("heroStars")->childCount(), rowStars) << star;
    }
}

TEST(CurrencyPopup, ListsEachCurrencyGivenInItsOrderFromTheTop) {
    const auto kinds = [](const std::vector<Reward>& rewards) {
        std::vector<RewardKind> listed;
        for (const Reward& reward : creditedCurrencies(rewards)) listed.push_back(reward.kind);
        return listed;
    };
    EXPECT_THAT(kinds({Reward::energy(5), Reward::material("m1", 2), Reward::gold(0)}),
                ElementsAre(RewardKind::gold, RewardKind::energy))
        << "a currency given as 0 is still listed; items are not";
    EXPECT_THAT(currencyRowHeights(1), SizeIs(1));
    // Heights run from the top down, so an earlier index has the larger y. The step narrows from
    // 80 to 75 when a third row joins.
    const std::vector<double> two = currencyRowHeights(2);
    EXPECT_DOUBLE_EQ(two[0] - two[1], 80);
    const std::vector<double> three = currencyRowHeights(3);
    EXPECT_DOUBLE_EQ(three[0] - three[1], 75);
    EXPECT_DOUBLE_EQ(three[1] - three[2], 75);
}

// A purchase's credit stands on its own 610-wide panel, a bar for each currency, over a dim of 178 at depth 100; the
// panel does not pop in but each bar does, and it sounds only as a dialog opens.
TEST(CurrencyPopup, StandsOnItsOwnPanelUnpoppedWithTheDialogsSound) {
    Rig rig;
    Journey journey{rig};
    journey.play("admin skip-tutorial \n login 糜子仲 \n until scene MainScene");
    // Both counts are read after the login, whose own sounds must not be included. One more effect
    // in total and one more play of the popup sound together mean that nothing else was heard.
    const long before = engine().audio().effectsAskedFor();
    const std::string popupSound = rig.app().db().musicData->path("common", "popup");
    const int popups = engine().audio().timesPlayed(popupSound);
    const RewardPopup& popup = showRewards(rig.app(), {Reward::diamond(60)}, creditPopup());
    EXPECT_EQ(engine().audio().effectsAskedFor(), before + 1);
    EXPECT_EQ(engine().audio().timesPlayed(popupSound), popups + 1);
    const auto* panel = dynamic_cast<const Sprite*>(popup.find("panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->picture()->path, "data/equipShop/popbase.png");
    EXPECT_EQ(panel->size(), (Size{610, 180}));
    const auto* bar = dynamic_cast<const Sprite*>(popup.find("credit"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->picture()->path, "data/bag/grayBg.png");
    EXPECT_TRUE(bar->visible()) << "every bar stands from the start";
    EXPECT_DOUBLE_EQ(bar->scale().x, 0.1) << "and pops in from a tenth";
    const auto* icon = dynamic_cast<const Sprite*>(bar->children().front());
    EXPECT_EQ(icon->picture()->path, "data/top/diamond.png");
    const auto* layer = dynamic_cast<const ModalLayer*>(popup.parent());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->z(), 100);
    EXPECT_EQ(layer->color().a, 178);
    EXPECT_DOUBLE_EQ(popup.scale().x, 1.0);
    rig.advance(1);
    EXPECT_DOUBLE_EQ(bar->scale().x, 1.0);
}

TEST_F(Results, StoriesOfAStarredStageAreToldAgainOnlyWhenTheySaySo) {
    const int id = stage().id;
    // Rows 1 to 3 name this stage and row 4 the next one. Row 1 has no repeat flag, so a single
    // star drops it, while rows 2 and 3 carry the flag for their own kind of trigger.
    database.storyData.put(1, {.id = 1, .trigger_Conditions = db::StoryTrigger{id, 1}});
    database.storyData.put(2, {.id = 2, .trigger_Conditions = db::StoryTrigger{id, 2}, .repeatTalk = true});
    database.storyData.put(3, {.id = 3, .trigger_Animation = db::StoryAnimation{0, id}, .repeatAnimation = true});
    database.storyData.put(4, {.id = 4, .trigger_Conditions = db::StoryTrigger{id + 1, 1}});
    const auto ids = [&] {
        std::vector<int> found;
        for (const db::Story* row : judgeIsComplete(user, database, id)) found.push_back(row->id);
        return found;
    };
    EXPECT_THAT(ids(), ElementsAre(1, 2, 3));
    user.task[id] = {.id = id, .star = {true, false, false}};
    EXPECT_THAT(ids(), ElementsAre(2, 3));
    user.isDrama = true;
    EXPECT_THAT(ids(), IsEmpty());
}

TEST_F(Results, ABattleTellsEachStoryOnceAtItsWaveInItsOrder) {
    const int id = stage().id;
    // A trigger holds the stage, a wave and a phase, and phase 2 falls due one wave later. Row 1
    // with wave 2 and phase 2 is thus due at wave 3, together with rows 2 and 4, and their sort
    // values 1, 3 and 0 give the order 4, 1, 2.
    database.storyData.put(1, {.id = 1, .trigger_Conditions = db::StoryTrigger{id, 2, 2}, .sort = 1});
    database.storyData.put(2, {.id = 2, .trigger_Conditions = db::StoryTrigger{id, 3, 1}, .sort = 3});
    database.storyData.put(3, {.id = 3, .trigger_Animation = db::StoryAnimation{0, id}, .sort = 2});
    database.storyData.put(4, {.id = 4, .trigger_Conditions = db::StoryTrigger{id, 3, 1}, .sort = 0});
    database.storyData.put(5, {.id = 5, .trigger_Conditions = db::StoryTrigger{id, 1, 1}, .sort = 0});
    StoryQueue queue(user, database, id);
    const auto idOf = [](const db::Story* row) { return row ? row->id : 0; };
    EXPECT_EQ(idOf(queue.takeDue(1)), 5);
    EXPECT_EQ(idOf(queue.takeDue(1)), 3) << "the stage's own row waits for the next offer, not the first only";
    EXPECT_EQ(idOf(queue.takeDue(1)), 0);
    EXPECT_EQ(idOf(queue.takeDue(2)), 0) << "phase 2 waits a wave";
    EXPECT_EQ(idOf(queue.takeDue(3)), 4);
    EXPECT_EQ(idOf(queue.takeDue(3)), 1);
    EXPECT_EQ(idOf(queue.takeDue(3)), 2);
    EXPECT_EQ(idOf(queue.takeDue(3)), 0);
    EXPECT_TRUE(queue.empty());
}

class HeroExperience : public Results {
protected:
    HeroExperience() {
        // The thresholds are running totals: level 2 spans 100 to 300. With the player at level 2,
        // a general's experience stops at 300.
        db::Gun row = database.guns.at("zhangfei_101_1");
        row.lvexp = {100, 300, 600};
        database.guns.put(row.code, row);
        user.lv = 2;
    }

    Hero& hero() { return user.heros.at(1); }
};

TEST_F(HeroExperience, AGeneralGrowsNoFurtherThanThePlayer) {
    // From 0, a gain of 150 passes the first threshold at 100 and lies (150 - 100) / (300 - 100) =
    // 0.25 into level 2. The next 1000 would make 1150 but is cut to 300.
    PublicMethod::grantHeroExp(user, database, hero(), 150);
    EXPECT_EQ(hero().lv, 2);
    EXPECT_DOUBLE_EQ(PublicMethod::expFraction(database, hero()), 0.25);
    PublicMethod::grantHeroExp(user, database, hero(), 1000);
    EXPECT_EQ(hero().lv, 2);
    EXPECT_EQ(hero().exp, 300) << "capped where the player's level ends";
}

TEST_F(HeroExperience, ThePreviewShowsOneLevelUpAndTheShareOfTheNext) {
    hero().exp = 50;
    EXPECT_FALSE(PublicMethod::previewExp(user, database, hero(), 25).levelUp);
    EXPECT_DOUBLE_EQ(PublicMethod::previewExp(user, database, hero(), 25).fraction, 0.75);
    // A preview leaves the hero unchanged, so this one starts from 50 again. Before, 50 + 25 gave
    // 75 / 100 = 0.75; now 50 + 100 = 150 reaches level 2 and shows (150 - 100) / 200 = 0.25.
    const auto gain = PublicMethod::previewExp(user, database, hero(), 100);
    EXPECT_TRUE(gain.levelUp);
    EXPECT_DOUBLE_EQ(gain.fraction, 0.25);
}

}  // namespace
}  // namespace ms
