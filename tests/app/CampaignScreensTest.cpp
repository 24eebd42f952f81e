#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/ShopRows.h"
#include "app/db/StageRows.h"
#include "app/db/TextRows.h"
#include "app/net/messages/Results.h"
#include "app/net/messages/System.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TutorialProgress.h"
#include "app/scenes/campaign/StagePage.h"
#include "app/scenes/results/ChestDrops.h"
#include "app/scenes/team/TeamSelect.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/assets/Picture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Audio.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

template <class T>
T* firstOf(Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) return found;
    for (Node* child : node.children()) {
        if (T* found = firstOf<T>(*child)) return found;
    }
    return nullptr;
}

bool hasText(const Node& node, const std::string& text) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label && label->visible() && label->text() == text) return true;
    for (const Node* child : node.children()) {
        if (hasText(*child, text)) return true;
    }
    return false;
}

std::string pictureOf(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && sprite->picture() ? sprite->picture()->path : "";
}

constexpr int kLineupStep = 35;
constexpr int kTap = 1;
constexpr int kDrag = 2;

class CampaignScreens : public testing::Test {
protected:
    void enter(const std::string& setUp) { journey.play(setUp + "\n login 诸葛亮 \n until scene MainScene"); }
    Rect boxOf(const char* name) {
        const Node* node = app.scene().find(name);
        EXPECT_NE(node, nullptr) << name;
        return node ? node->boundsInScene() : Rect{};
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// The chapter tabs stand in the upper right, above the map; the elite hint stands right under the title plate.
TEST_F(CampaignScreens, TheChapterTabsStandTopRightAndTheEliteHintUnderTheTitle) {
    enter("admin skip-tutorial \n admin unlock-all \n admin clear 5");
    journey.play("open SelectScene \n wait 1 \n expect no text 通过了普通关卡则开放对应精英关卡");
    const Rect tabs = boxOf("chapters");
    EXPECT_GT(tabs.x, screen::center.x);
    EXPECT_GT(tabs.y, 520) << "above the page window";
    EXPECT_LT(boxOf("back").x - (tabs.x + tabs.width), 80) << "next to the back button";

    journey.play("tap difficulty \n wait 1 \n expect text 通过了普通关卡则开放对应精英关卡");
    const Rect title = boxOf("title");
    const Rect hint = boxOf("eliteHint");
    EXPECT_NEAR(hint.x + hint.width / 2, title.x + title.width / 2, 1);
    EXPECT_LE(hint.y + hint.height, title.y + 1) << "under the plate";
    EXPECT_GT(hint.y, title.y - 3 * hint.height) << "right under it";
}

// The chapter's title is the picture of its place in its group, whichever group and difficulty show it.
TEST_F(CampaignScreens, TheChapterTitleIsThePictureOfItsPlace) {
    enter("admin skip-tutorial \n admin unlock-all \n admin clear 5");
    const auto title = [&] {
        const auto* sprite = dynamic_cast<const Sprite*>(app.scene().find("title"));
        return sprite && sprite->picture() ? sprite->picture()->path : std::string{};
    };
    journey.play("open SelectScene \n wait 1");
    EXPECT_EQ(title(), "data/select/title1.png");
    journey.play("tap right \n wait 1");
    EXPECT_EQ(title(), "data/select/title2.png");
    journey.play("tap difficulty \n wait 1");
    EXPECT_EQ(title(), "data/select/title1.png");
    journey.play("tap right \n wait 1");
    EXPECT_EQ(title(), "data/select/title2.png");
}

// A locked foe's icon is the question-mark picture; an open page lists its traits bare and stamps the counter.
TEST_F(CampaignScreens, TheMonsterBookDrawsItsMarksAsPictures) {
    enter("admin skip-tutorial \n admin clear 3");
    journey.play(
        "open SelectScene \n wait 1 \n tap stage1/open \n until scene ReadyScene \n tap book \n"
        "until scene MonsterBookScene \n wait 1");
    EXPECT_EQ(pictureOf(app.scene().find("unknown")), "data/MonsterBook/unknown.png");
    EXPECT_EQ(pictureOf(app.scene().find("counter")), "data/MonsterBook/counter.png");
    EXPECT_TRUE(hasText(app.scene(), "数量多\n一击即碎")) << "one trait a line, bare";
}

// A stage whose timed chests are all taken carries the received mark, a picture.
TEST_F(CampaignScreens, AStageWithEveryTimedChestTakenCarriesTheReceivedMark) {
    enter("admin skip-tutorial \n admin clear 3");
    int withChests = 0;
    for (const auto& [id, record] : app.user().task) {
        const db::Stage* row = app.db().taskInfo.find(PublicMethod::getTaskCode(app.db(), id).value_or(""));
        if (row && !row->limitDrop.empty() && record.starNum() > 0) withChests = id;
    }
    ASSERT_NE(withChests, 0);
    const db::Stage& row = app.db().taskInfo.at(*PublicMethod::getTaskCode(app.db(), withChests));
    app.editUser().task[withChests].passTimeBox.assign(row.limitDrop.size(), 1);
    journey.play("tap start \n until scene SelectScene \n wait 1");
    EXPECT_EQ(pictureOf(app.scene().find("claimed")), "data/select/received.png");

    // The briefing marks it with the same picture.
    app.editUser().taskID = withChests;
    journey.play("open ReadyScene \n until scene ReadyScene \n wait 1");
    EXPECT_EQ(pictureOf(app.scene().find("chestClaimed")), "data/select/received.png");
}

// The tab that opens with the map is chosen for the player, silently; one that the player picks sounds.
TEST_F(CampaignScreens, OnlyAChapterTabThePlayerPicksSounds) {
    enter("admin skip-tutorial \n admin unlock-all \n admin clear 5");
    const std::string sound = app.db().musicData->path("select", "tab");
    const int before = engine().audio().timesPlayed(sound);
    journey.play("open SelectScene \n wait 1");
    EXPECT_EQ(engine().audio().timesPlayed(sound), before);
    journey.play("tap chapters/tab2 \n wait 1");
    EXPECT_EQ(engine().audio().timesPlayed(sound), before + 1);
}

// The briefing draws a star only in a slot that is won, the others stay empty; its numbers stand without labels.
TEST_F(CampaignScreens, TheBriefingLeavesUnwonStarSlotsEmpty) {
    enter("admin skip-tutorial \n admin clear 3 \n admin level 10");
    journey.play(
        "tap start \n until scene SelectScene \n wait 1 \n tap stage4/open \n until scene ReadyScene \n wait 1 \n"
        "expect no node star1 \n expect no node star2 \n expect no node star3 \n expect no text 推荐战力 \n"
        "expect no text 奖励 \n expect no text 消耗 \n open MainScene \n"
        "until scene MainScene \n tap start \n until scene SelectScene \n wait 1 \n tap stage1/open \n"
        "until scene ReadyScene \n wait 1 \n expect node star1");
}

// A recommended type shows its first general; when that row has no art the slot stays empty, whatever follows it.
TEST(BriefingGenerals, TheFirstRowOfATypeStandsForItOrNoneDoes) {
    Database database;
    database.gunsRes.put("drawn", {});
    database.guns.put("a", {.type = 7, .resCode = "undrawn"});
    database.guns.put("b", {.type = 7, .resCode = "drawn"});
    database.guns.put("c", {.type = 8, .resCode = "drawn"});
    database.guns.put("d", {.type = 8, .resCode = "undrawn"});
    EXPECT_EQ(StagePage::recommended(database, 7), nullptr);
    ASSERT_NE(StagePage::recommended(database, 8), nullptr);
    EXPECT_EQ(StagePage::recommended(database, 8), database.guns.find("c"));
    EXPECT_EQ(StagePage::recommended(database, 9), nullptr);
}

// The props stand in rows of their own on the panel, with no board behind each.
TEST_F(CampaignScreens, ThePropsRowsStandBare) {
    enter("admin skip-tutorial \n admin clear 12 \n admin level 20 \n admin set energy 50");
    journey.play(
        "open SelectScene \n wait 1 \n tap stage2/open \n until scene ReadyScene \n tap play \n tap fight \n"
        "until node propsBack");
    const Node* row = app.scene().find("prop");
    ASSERT_NE(row, nullptr);
    const auto& rows = row->parent()->children();
    EXPECT_EQ(rows.size(), app.db().combatProps.size());
    for (const Node* each : rows) EXPECT_THAT(allUnder<Board>(*each), testing::IsEmpty()) << each->name();
}

// A badge gives the seat's advantage as the number and "%"; the carnival's power tasks and the defence count as the
// lineup leaves.
TEST_F(CampaignScreens, TheLineupBadgeReadsItsPercentAndTheSentPowerAndDefenceCountAtOnce) {
    enter("admin skip-tutorial \n admin carnival-day 7 \n admin clear 20 \n admin grant guanyu_101_1");
    journey.play(
        "tap carnival \n until scene OpenServerScene \n tap back \n until scene MainScene \n"
        "tap team \n until scene TeamScene \n wait 1 \n expect text 5% \n expect no text +5%");
    ASSERT_TRUE(app.user().carnivalTask);
    const auto counted = [&] {
        for (const auto& task : *app.user().carnivalTask)
            if (task.code == "li1") return task.progress;
        return -1;
    };
    const int defenseBefore = app.user().defense;
    journey.play("drag hero#2 seat2 \n wait 1 \n server freeze \n tap save \n wait 1");
    const TeamSelect* panel = firstOf<TeamSelect>(app.scene());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(counted(), panel->power()) << "counted before any answer";
    EXPECT_GT(app.user().defense, defenseBefore) << "the defence sent is kept as it leaves";
    journey.play("server start");
}

// A seat still locked when its stage is cleared trades its caption for its price once a seat opening is answered,
// refused as well; until then the locks stay as they were drawn.
TEST_F(CampaignScreens, ALockedSeatSwitchesFromCaptionToPriceOnAnyAnswerToASeatOpening) {
    enter("admin skip-tutorial \n admin clear 7 \n admin set gold 0");
    journey.play("tap team \n until scene TeamScene \n wait 1 \n expect text 需通关8 \n expect no text 1000");
    journey.play("admin clear 8 \n wait 1 \n expect text 需通关8");
    int refusals = 0;
    app.listen<msg::OperateResult>(app.scene(), [&](const msg::OperateResult& result) {
        if (result.wMsgID == MsgID::REQ_POS_INFO && !result.succeeded()) ++refusals;
    });
    app.send(msg::ReqPosInfo{app.user().currBase, 3});
    journey.play("wait 1 \n expect no text 需通关8 \n expect text 1000 \n expect node lock3");
    EXPECT_EQ(refusals, 1);
}

// A sweep and a reset change only the attempts and the buttons that hang on them: the page and the play button stay
// as they were. The play button stands where the energy icon of a battle start lands.
TEST_F(CampaignScreens, ASweepAndAResetChangeOnlyTheAttemptsAndTheirButtons) {
    enter(
        "admin skip-tutorial \n admin clear 12 \n admin clear 3 elite \n admin level 20 \n admin set energy 100 \n"
        "admin set diamond 500");
    journey.play(
        "open SelectScene \n wait 1 \n tap difficulty \n wait 1 \n tap left \n wait 1 \n tap stage1/open \n"
        "until scene ReadyScene \n wait 1");
    const Rect play = boxOf("play");
    EXPECT_NEAR(play.x + play.width / 2, screen::width - 223, 1);
    EXPECT_NEAR(play.y + play.height / 2, 108, 1);
    const Handle<Node> page = app.scene().find("stagePage");
    const Handle<Node> playButton = app.scene().find("play");
    ASSERT_TRUE(page && playButton);

    journey.play(
        "tap repeatSweep \n tap sweepIt \n until node winBox \n tap starBanner \n wait 2 \n tap sweepPanel \n"
        "wait 2 \n expect no node winBox \n expect text 剩余次数：0/3 \n expect no node repeatSweep");
    EXPECT_TRUE(page) << "the page is not rebuilt after a sweep";
    EXPECT_TRUE(playButton);
    journey.play("tap addAttempts \n tap buyReset \n wait 1 \n expect text 剩余次数：3/3 \n expect node repeatSweep");
    EXPECT_TRUE(page) << "nor after a reset";
    EXPECT_TRUE(playButton);
    EXPECT_EQ(playButton->scale(), (Vec2{1, 1})) << "no pop-in replayed";
}

// A repeated sweep's goods stand at full size, 125 apart in a row, and the panel holds them all with 50 to spare.
TEST_F(CampaignScreens, ARepeatedSweepListsItsGoodsAtFullSize) {
    enter("admin skip-tutorial \n admin clear 3 \n admin unlock-all");
    journey.play(
        "open ReadyScene \n tap prior \n tap repeatSweep \n tap sweepIt \n until node starBanner \n tap winBox \n"
        "until node sweepGoods \n wait 1");
    const Node* list = app.scene().find("sweepGoods");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->scale(), (Vec2{1, 1}));
    const auto& cells = list->children();
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[0]->scale(), (Vec2{1, 1}));
    EXPECT_DOUBLE_EQ(cells[1]->position().x - cells[0]->position().x, 125);
    const double rows = std::ceil(static_cast<double>(cells.size()) / 5);
    EXPECT_DOUBLE_EQ(boxOf("sweepPanel").height, rows * 175 + (rows == 1 ? 25 : 0) + 100);
}

// On a stage won with fewer than three stars the sweep choice is shut and says so above itself, inside the frame.
TEST_F(CampaignScreens, AShutSweepChoiceSaysSoAboveItselfInsideTheFrame) {
    enter("admin skip-tutorial \n admin clear 12 \n admin level 20");
    journey.play(
        "open SelectScene \n wait 1 \n tap stage3/open \n until scene ReadyScene \n wait 1 \n tap sweep \n wait 1 \n"
        "expect text 三星通关后开放");
    const Rect hint = boxOf("sweepLocked");
    const Rect button = boxOf("sweepIt");
    const Rect frame = boxOf("dialog");
    EXPECT_NEAR(hint.x + hint.width / 2, button.x + button.width / 2, 1);
    EXPECT_GT(hint.y, button.y + button.height);
    EXPECT_GT(hint.y, frame.y + 20) << "clear of the frame's rim";
    EXPECT_LT(hint.y + hint.height, frame.y + frame.height);
}

// The sweep's box shows its chests as the press of the sweep button rolled them, whatever is drawn after the press.
TEST(SweepChests, TheBoxShowsTheRollOfThePress) {
    const auto chestsAfter = [](std::uint64_t drawnAfter) {
        Rig rig;
        Journey journey{rig};
        journey.play(
            "admin skip-tutorial \n admin clear 3 \n admin unlock-all \n admin set energy 100 \n"
            "login 诸葛亮 \n until scene MainScene \n open ReadyScene \n tap prior \n wait 1 \n tap sweep");
        rig.app().random() = Random(drawnAfter);
        journey.play("tap sweepIt \n until node starBanner");
        const auto* drops = firstOf<ChestDrops>(rig.app().scene());
        std::vector<std::vector<GoodsCount>> chests;
        for (int chest = 1; drops && drops->chest(chest); ++chest) chests.push_back(*drops->chest(chest));
        return chests;
    };
    const auto chests = chestsAfter(7);
    ASSERT_FALSE(chests.empty());
    EXPECT_EQ(chestsAfter(8), chests);
}

// The seat opening that a battle asks for may be answered once the player is back on the briefing: the lineup
// follows. A sweep asks for no seats.
TEST_F(CampaignScreens, ASeatOpeningAnsweredOnTheBriefingLeadsToTheLineup) {
    enter("admin skip-tutorial \n admin clear 12 \n admin set gold 5000 \n admin set energy 100");
    journey.play(
        "open SelectScene \n wait 1 \n tap left \n wait 1 \n tap stage2/open \n until scene ReadyScene \n wait 1");
    int seatAnswers = 0;
    app.listen<msg::OperateResult>(app.scene(), [&](const msg::OperateResult& result) {
        if (result.wMsgID == MsgID::REQ_POS_INFO) ++seatAnswers;
    });
    // The client takes the gun seat for one still to open, as after the win that opened it.
    const_cast<User&>(app.user()).position[app.user().currBase][Station::machineGun] = false;
    journey.play("tap sweep \n tap sweepIt \n until node winBox \n wait 1 \n expect scene ReadyScene");
    EXPECT_EQ(seatAnswers, 0);

    journey.play("tap winBox \n wait 2 \n tap 640 360 \n wait 2 \n tap winBox \n wait 2 \n expect scene ReadyScene");
    app.send(msg::ReqPosInfo{app.user().currBase, static_cast<int>(Station::missile)});
    journey.play("until scene TeamScene");
}

// The lineup's lesson, reached from the hub, with its talk read to its last line.
class LineupLesson : public CampaignScreens {
protected:
    void reachLastLine() {
        journey.play(fmt::format(
            "admin tutorial-step {} \n admin clear 5 \n admin grant guanyu_101_1 \n admin grant zhaoyun_101_1 \n"
            "login 赵子龙 \n until scene MainScene \n until node newbie \n tap talk \n"
            "tap newbie/hole \n until scene TeamScene \n until node newbie \n wait 1 \n"
            "tap newbie/hole \n wait 1",
            kLineupStep - 2));
        ASSERT_EQ(app.user().newbie, kLineupStep);
    }
    db::NewbieStep& step() { return const_cast<db::NewbieStep&>(*PublicMethod::findNewbieStep(app.db(), kLineupStep)); }
};

// The content's lineup steps are all drags: this one is made a tap for the test, and the shared tables given back.
TEST_F(LineupLesson, ATapStepMovesOnAtTheTouchInItsHole) {
    db::NewbieStep& lesson = step();
    ASSERT_EQ(lesson.operation_type, kDrag);
    lesson.operation_type = kTap;
    reachLastLine();
    journey.play("tap newbie/hole \n wait 1");
    const std::optional<int> reached = app.user().newbie;
    lesson.operation_type = kDrag;
    EXPECT_EQ(reached, kLineupStep + 1);
}

TEST_F(LineupLesson, ADragStepWaitsForAGeneralOnASeat) {
    reachLastLine();
    journey.play("tap newbie/hole \n wait 1");
    EXPECT_EQ(app.user().newbie, kLineupStep) << "a touch does not move a drag step on";
    journey.play("drag 427 440 832 260 \n wait 1 \n expect no node newbie");
    EXPECT_EQ(app.user().newbie, kLineupStep + 1);
}

}  // namespace
}  // namespace ms
