#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/db/Reward.h"
#include "app/net/messages/PossessionState.h"
#include "app/net/messages/System.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Hints.h"
#include "app/rules/Inventory.h"
#include "app/rules/Loadouts.h"
#include "app/scenes/equipment/SynthesisInterface.h"
#include "app/scenes/generals/EnlistRisePrice.h"
#include "app/scenes/generals/EnlistRollList.h"
#include "app/scenes/generals/GeneralText.h"
#include "app/scenes/generals/RosterOrder.h"
#include "app/scenes/generals/SoulFeed.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/scenes/shared/WearEditor.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

// Zhang Fei completes his levels at 17, 38, 63, 95 and 131 experience.
constexpr int kZhangfei = 1;

class Generals : public testing::Test {
protected:
    Generals() {
        journey.play(
            "admin skip-tutorial \n admin clear 1 \n admin grant dao_w_1 \n admin grant dao_w_1 \n admin grant "
            "gong_w_1 \n"
            "admin grant guanyu_101_1 \n login 张翼德 \n until scene MainScene");
    }

    const Hero& zhangfei() { return *app.user().findHero(kZhangfei); }
    int itemOf(std::string_view code, int nth = 0) {
        for (const EquipItem& item : app.user().gunEquip) {
            if (item.equipCode == code && nth-- == 0) return item.index;
        }
        return 0;
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(Generals, TheLevelUpPanelProjectsNoFurtherThanThePlayerAndTheGeneralMayGo) {
    struct Case {
        const char* what;
        int playerLv, heroLv, heroExp, projected;
        SoulFeed::Outcome outcome;
        int levelAfter;
    };
    const Case cases[] = {
        {"within a level", 5, 1, 0, 10, SoulFeed::Outcome::feed, 1},
        {"into the next level", 5, 1, 0, 20, SoulFeed::Outcome::feed, 2},
        {"onto the player's level exactly", 3, 1, 0, 40, SoulFeed::Outcome::sendNow, 3},
        {"past the player's level", 3, 1, 0, 120, SoulFeed::Outcome::stopAtCap, 3},
        {"at the player's level already", 3, 3, 40, 45, SoulFeed::Outcome::atPlayer, 3},
        {"beyond it from the player's level", 3, 3, 40, 120, SoulFeed::Outcome::atPlayer, 3},
        {"at the top level", 200, 100, 0, 1, SoulFeed::Outcome::atTop, 100},
    };
    for (const Case& each : cases) {
        User user = app.user();
        user.lv = each.playerLv;
        Hero hero = zhangfei();
        hero.lv = each.heroLv;
        hero.exp = each.heroExp;
        SoulFeed feed(user, app.db(), hero);
        EXPECT_EQ(feed.check(each.projected), each.outcome) << each.what;
        EXPECT_EQ(feed.level(), each.levelAfter) << each.what;
    }

    // Passing the cap leaves the general full at it, as the server will.
    User user = app.user();
    user.lv = 3;
    SoulFeed feed(user, app.db(), zhangfei());
    feed.check(120);
    EXPECT_EQ(feed.localExp(), 63);
}

TEST_F(Generals, AnItemStandsInOneSlotAndOneKeyEquipTakesOnlyFreeItems) {
    WearEditor editor(app, app.scene());
    const Hero guanyu = *app.user().findHero(2);
    const int firstSword = itemOf("dao_w_1");
    const int secondSword = itemOf("dao_w_1", 1);
    editor.putOn(guanyu, 1, firstSword);
    editor.putOn(zhangfei(), 1, firstSword);
    EXPECT_EQ(app.user().wornBy(2)[0], 0);
    EXPECT_EQ(app.user().wornBy(kZhangfei)[0], firstSword);

    editor.takeOff(zhangfei(), firstSword);
    editor.putOn(guanyu, 1, firstSword);
    EXPECT_TRUE(editor.equipBest(zhangfei()));
    EXPECT_EQ(app.user().wornBy(kZhangfei)[0], secondSword) << "the sword that Guan Yu wears stays his";
    EXPECT_EQ(app.user().wornBy(kZhangfei)[3], itemOf("gong_w_1"));
    EXPECT_EQ(app.user().wornBy(2)[0], firstSword);
}

TEST_F(Generals, AWearEntryThatAppearedWithEverySlotEmptyStillGoesToTheServer) {
    WearEditor editor(app, app.scene());
    const Hero guanyu = *app.user().findHero(2);
    ASSERT_FALSE(app.user().equip.contains(guanyu.index));
    const int sword = itemOf("dao_w_1");
    editor.putOn(guanyu, 1, sword);
    editor.takeOff(guanyu, sword);
    EXPECT_TRUE(editor.edited()) << "the new entry is a change, although it holds no item";
    EXPECT_TRUE(editor.pending());
}

// An entry that came with fewer slots than a general has goes out whole at the first save, unedited as it is.
TEST_F(Generals, AShortWearEntryIsSentFilledAtTheFirstSave) {
    app.onMsg(Message(msg::EquipWear{{{kZhangfei, {itemOf("dao_w_1"), 0}}}}));
    EXPECT_EQ(app.user().wornBy(kZhangfei)[4], 0);
    WearEditor editor(app, app.scene());
    EXPECT_TRUE(editor.edited());
    editor.save();
    rig.advance(1);
    EXPECT_FALSE(editor.edited()) << "sent whole, it is no longer short";
    EXPECT_EQ(app.user().wornBy(kZhangfei)[0], itemOf("dao_w_1"));
}

TEST_F(Generals, ASavedOrRefusedTableKeepsItsEditsAndLaterPushesDoNotMoveTheMark) {
    WearEditor editor(app, app.scene());
    EXPECT_FALSE(editor.edited());
    // The server's own table arriving during the visit still differs from the one held when the screen was made.
    app.onMsg(Message(msg::EquipWear{{{kZhangfei, {itemOf("dao_w_1"), 0, 0, 0, 0}}}}));
    EXPECT_TRUE(editor.edited());
    editor.save();
    rig.advance(1);
    EXPECT_TRUE(editor.pending()) << "once saved in a visit, the table goes out with every save";

    // A bow does not fit the slot of a sword: the server refuses the whole table, and the edit stays.
    editor.putOn(zhangfei(), 1, itemOf("gong_w_1"));
    const std::map<int, WornItems> edited = app.user().equip;
    editor.save();
    rig.advance(1);
    EXPECT_EQ(app.user().equip, edited);
    EXPECT_TRUE(editor.pending());
}

// The required-item popup closes on any answer to its synthesis; a piece made goes into the slot it was made for.
TEST_F(Generals, ASynthesisFromAnEmptySlotPutsThePieceOnAndARefusalClosesThePopup) {
    const std::span<const std::string> required = PublicMethod::requiredEquip(app.db(), zhangfei());
    const auto makeable = std::ranges::find_if(required, [&](const std::string& code) {
        const db::Equip* row = app.db().equip.find(code);
        return row && !row->synthesis.empty();
    });
    ASSERT_NE(makeable, required.end());
    const int slot = static_cast<int>(makeable - required.begin()) + 1;
    journey.play("admin grant gold 100000");
    for (const db::Ingredient& need : app.db().equip.at(*makeable).synthesis)
        journey.play(fmt::format("admin grant {} {}", need.code, need.count));
    app.enterScene<EnlistRisePrice>(zhangfei().id);
    const std::string open = fmt::format(
        "until scene EnlistRisePrice \n wait 1 \n tap slot{} \n until node equipShow \n tap obtain \n"
        "until node synthesisInterface",
        slot);
    journey.play(open);
    app.onMsg(Message(msg::OperateResult{.wMsgID = MsgID::REQ_EQUIP_SYNTHESIS, .byType = 0}));
    journey.play("wait 1 \n expect no node equipShow");

    journey.play(open + "\n tap synthesisInterface/synthesis \n until no node equipShow");
    journey.play(fmt::format("expect node slot{}/item", slot));
}

// The equipment screen leaves the answers to the application: a refused table stays as the player left it.
TEST_F(Generals, AnEditorThatIgnoresTheAnswersKeepsARefusedTable) {
    WearEditor editor(app, app.scene(), WearEditor::Answers::ignored);
    editor.putOn(zhangfei(), 1, itemOf("gong_w_1"));
    const std::map<int, WornItems> edited = app.user().equip;
    editor.save();
    rig.advance(1);
    EXPECT_EQ(app.user().equip, edited);
    EXPECT_TRUE(editor.pending());
}

TEST_F(Generals, AnEntryThatTheServerLacksIsAnEditEvenWhenItHoldsNothing) {
    WearEditor editor(app, app.scene());
    const Hero& guanyu = *app.user().findHero(2);
    ASSERT_FALSE(app.user().equip.contains(guanyu.index));
    editor.putOn(guanyu, 1, itemOf("dao_w_1"));
    editor.takeOff(guanyu, itemOf("dao_w_1"));
    ASSERT_TRUE(app.user().equip.contains(guanyu.index));
    EXPECT_TRUE(editor.edited()) << "his empty entry goes out with the next save";
}

TEST_F(Generals, TheHallListsOwnedGeneralsByLevelThenThoseReadyToRecruitThenThoseWhoseStageIsCleared) {
    User user = app.user();
    user.findHero(2)->lv = 3;
    PublicMethod::addMaterial(user, app.db(), app.db().material.at("jl_liubei").id, 80);
    const std::vector<RosterEntry> all = rosterOf(user, app.db(), std::nullopt);
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(all[0].owned, user.findHero(2)) << "Guan Yu, of a higher level";
    EXPECT_EQ(all[1].owned, user.findHero(kZhangfei));
    EXPECT_EQ(all[2].row->code, "liubei_101_1") << "his tokens are all there";
    EXPECT_FALSE(all[3].owned);
    EXPECT_FALSE(stageCleared(user, *all[3].row)) << "no stage to win offers the trial alone";
    EXPECT_FALSE(stageCleared(user, *all.back().row));

    // 赵云's row names no stage: that does not lift him as if his stage were won. Once the stage of a later card is
    // won, that card comes first of those that can not be recruited.
    ASSERT_FALSE(all[3].row->passId);
    const auto named = std::ranges::find_if(all, [](const RosterEntry& e) { return !e.owned && e.row->passId; });
    ASSERT_NE(named, all.end());
    const int stage = *named->row->passId;
    user.task[stage] = {.id = stage, .star = {true, false, false}};
    const std::vector<RosterEntry> again = rosterOf(user, app.db(), std::nullopt);
    const auto waiting = std::ranges::find_if(
        again, [&](const RosterEntry& e) { return !e.owned && !PublicMethod::canRecruit(user, app.db(), *e.row); });
    ASSERT_NE(waiting, again.end());
    EXPECT_EQ(waiting->row->code, named->row->code);

    // A seat kind's tab holds only its own generals, and each general once.
    for (const SeatKind kind : kRosterTabs) {
        for (const RosterEntry& entry : rosterOf(user, app.db(), kind)) EXPECT_EQ(entry.row->faction, kind);
    }
    EXPECT_EQ(std::ranges::count(all, "guanyu_101_1", [](const RosterEntry& e) { return e.row->code; }), 1);

    // Owned generals of one level and class: the one whose tokens are all there comes first.
    user.findHero(2)->lv = zhangfei().lv;
    const auto firstOwned = [&] { return rosterOf(user, app.db(), std::nullopt).front().owned->index; };
    const int before = firstOwned();
    const int other = before == kZhangfei ? 2 : kZhangfei;
    const db::Gun& row = app.db().guns.at(user.findHero(other)->id);
    PublicMethod::addMaterial(user, app.db(), row.pieces->materialId, row.pieces->count);
    EXPECT_EQ(firstOwned(), other);
}

// The hall sorts as it opens and after a recruit; a level gained elsewhere reorders it at the next entry.
TEST_F(Generals, TheHallKeepsItsOrderUntilItIsEnteredAgain) {
    // The owned cards' generals, in the order of the list.
    std::function<void(const Node&, std::vector<std::string>&)> walk = [&](const Node& node, auto& names) {
        if (node.name() == "owned") {
            for (const Label* label : allUnder<Label>(node)) {
                if (label->text() == "关羽" || label->text() == "张飞") names.push_back(label->text());
            }
        }
        for (const Node* child : node.children()) walk(*child, names);
    };
    const auto order = [&] {
        std::vector<std::string> names;
        walk(app.scene(), names);
        return names;
    };
    journey.play("open EnlistScene \n until scene EnlistScene \n wait 1");
    const std::vector<std::string> before = order();
    ASSERT_EQ(before.size(), 2u);
    app.editUser().findHero(before[1] == "关羽" ? 2 : kZhangfei)->lv = 30;
    journey.play("tap 全部 \n wait 1");
    EXPECT_EQ(order(), before) << "a tab shows the order that the hall opened with";
    journey.play("open MainScene \n until scene MainScene \n open EnlistScene \n until scene EnlistScene \n wait 1");
    EXPECT_EQ(order(), (std::vector<std::string>{before[1], before[0]})) << "the higher level first at the next entry";
}

// The experience bar stands only for a general whose row has levels to climb.
TEST_F(Generals, AGeneralWithoutLevelsToClimbHasNoExperienceBar) {
    const auto barShown = [&] {
        app.enterScene<EnlistRisePrice>(zhangfei().id);
        journey.play("until scene EnlistRisePrice \n wait 1");
        return app.scene().find("general")->find("exp") != nullptr;
    };
    EXPECT_TRUE(barShown());
    auto& row = const_cast<db::Gun&>(app.db().guns.at(zhangfei().id));
    const std::vector<int> levels = std::exchange(row.lvexp, {});
    EXPECT_FALSE(barShown());
    row.lvexp = levels;
}

// Within a seat kind a later row of a general's type takes the place of the earlier one; an owned general still
// stands in his own form.
TEST_F(Generals, ALaterRowOfAGeneralsTypeTakesHisPlaceInTheHall) {
    Database database = app.db();
    const auto unowned = std::ranges::find_if(std::as_const(database.guns), [&](const db::Gun& row) {
        return row.gunPlace && !PublicMethod::IsHasHero(app.user(), database, row.type, row.forceType);
    });
    ASSERT_NE(unowned, std::as_const(database.guns).end());
    db::Gun later = *unowned;
    later.code = unowned->code + "_later";
    later.id = 999999;
    const std::string earlier = unowned->code;
    database.guns.put(later.code, later);
    db::Gun ownLater = database.guns.at(zhangfei().id);
    ownLater.code += "_later";
    ownLater.id = 999998;
    ownLater.gunPlace = true;
    database.guns.put(ownLater.code, ownLater);

    const std::vector<RosterEntry> all = rosterOf(app.user(), database, std::nullopt);
    const auto count = [&](const std::string& code) {
        return std::ranges::count(all, code, [](const RosterEntry& e) { return e.row->code; });
    };
    EXPECT_EQ(std::tuple(count(earlier), count(later.code)), std::tuple(0, 1));
    EXPECT_EQ(std::tuple(count(zhangfei().id), count(ownLater.code)), std::tuple(1, 0)) << "his own form";
}

// The level node holds its pictures at their height inside it, the mark at 0 and the digits from 33 on, each after
// the last one's width less 3; the sheet's level stands where it stood.
TEST_F(Generals, TheLevelPicturesStandAtTheirHeightInsideTheirNode) {
    const std::unique_ptr<Node> level = lvShow(12);
    const std::vector<Node*> pictures = level->children();
    ASSERT_EQ(pictures.size(), 3u);
    for (const Node* picture : pictures) EXPECT_EQ(picture->position().y, kLevelHeight);
    EXPECT_EQ(pictures[0]->position().x, 0);
    EXPECT_EQ(pictures[1]->position().x, 33);
    EXPECT_EQ(pictures[2]->position().x, 33 + pictures[1]->width() - 3);

    journey.play("tap gamble \n until scene EnlistScene \n tap owned \n until scene EnlistRisePrice \n wait 1");
    const Node* mark = app.scene().find("lvMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(mark->boundsInScene().y + mark->boundsInScene().height / 2, 470, 1);
}

// The portraits on the roster's cards and in the skills panel's header, and the header's point digits, keep their
// own size.
TEST_F(Generals, RosterCardsAndTheSkillsHeaderDrawTheirPortraitsAtTheirOwnSize) {
    journey.play("tap gamble \n until scene EnlistScene \n wait 1");
    const Node* owned = app.scene().find("owned");
    const Node* unowned = app.scene().find("unowned");
    ASSERT_TRUE(owned && unowned);
    const std::vector<const HeroIcon*> portraits = allUnder<HeroIcon>(*owned);
    ASSERT_EQ(portraits.size(), 1U);
    EXPECT_EQ(portraits.front()->scale(), (Vec2{1, 1}));
    for (const Sprite* sprite : allUnder<Sprite>(*unowned)) {
        if (sprite->picture() && sprite->picture()->path == "data/common/frame1.png") {
            EXPECT_EQ(sprite->scale(), (Vec2{1, 1})) << "the grey frame";
        }
    }

    journey.play("tap owned \n until scene EnlistRisePrice \n tap skills \n until node gunSkill \n wait 1");
    const Node& panel = *app.scene().find("gunSkill");
    const std::vector<const HeroIcon*> header = allUnder<HeroIcon>(panel);
    ASSERT_EQ(header.size(), 1U);
    EXPECT_EQ(header.front()->scale(), (Vec2{1, 1}));
    EXPECT_EQ(panel.find("points")->scale(), (Vec2{1, 1}));
}

// The detail screen redraws the general when an answer of its own comes, not when the record alone changes.
TEST_F(Generals, TheDetailScreenRedrawsTheLevelOnItsAnswerNotOnAPush) {
    journey.play("admin level 30 \n admin grant jh_1x_02 3");
    app.enterScene<EnlistRisePrice>(zhangfei().id);
    journey.play("until scene EnlistRisePrice \n wait 1 \n admin heroes 10 \n until user heros/1/lv = 10 \n wait 1");
    const auto shownLevel = [] { return ScreenReader::find("heroSheet/level").front()->shownText(); };
    EXPECT_EQ(shownLevel(), "1");
    journey.play("tap levelUp \n until node heroUpgrade \n tap soul1 \n until user heros/1/lv = 11 \n wait 1");
    EXPECT_EQ(shownLevel(), "11");
}

// After a class advance the strip draws that general's portrait anew, unhighlighted, and leaves the others be.
TEST_F(Generals, TheStripRedrawsOnlyTheAdvancedGeneral) {
    auto& strip = app.scene().add<EnlistRollList>(app, [](int) {});
    const auto highlighted = [&strip](int heroIndex) {
        return strip.find("hero" + std::to_string(heroIndex))->find("select_node")->visible();
    };
    strip.selectHero(2);
    strip.changeHero(kZhangfei);
    EXPECT_TRUE(highlighted(2)) << "Guan Yu stays picked";
    strip.selectHero(kZhangfei);
    strip.changeHero(kZhangfei);
    EXPECT_FALSE(highlighted(kZhangfei));
    EXPECT_TRUE(strip.find("hero1")->find("frame")->visible());
}

// The ways to more tokens stand whole at once, on a layer of their own, and a tap that ends off them removes them.
TEST_F(Generals, TheTokenSourcesStandWholeAndGoAtOnce) {
    journey.play(
        "tap gamble \n until scene EnlistScene \n tap owned#1 \n until scene EnlistRisePrice \n tap starUp \n"
        "until text 将令不足");
    const Vec2 sources = ScreenReader::placeOf(ScreenReader::reachable("sources"));
    engine().touch(TouchPhase::began, sources, 0);
    engine().touch(TouchPhase::ended, sources, 0);
    std::vector<const SynthesisInterface*> shown;
    for (int frame = 0; frame < 120 && shown.empty(); ++frame) {
        rig.step();
        shown = allUnder<SynthesisInterface>(app.scene());
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->scale(), (Vec2{1, 1}));
    const Vec2 off{100, 360};
    engine().touch(TouchPhase::began, off, 0);
    engine().touch(TouchPhase::ended, off, 0);
    rig.step();
    EXPECT_TRUE(allUnder<SynthesisInterface>(app.scene()).empty());
}

}  // namespace
}  // namespace ms
