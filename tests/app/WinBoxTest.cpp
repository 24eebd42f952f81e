#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/MissionRows.h"
#include "app/db/ModeRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/net/messages/Results.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/results/Results.h"
#include "app/user/BattleFlags.h"
#include "app/user/Progress.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

/// A player on the hub after the first battle, and the first stage's result boxes shown straight from a result, as
/// the battle shows them.
class WinBoxTest : public testing::Test {
protected:
    void login(const std::string& setUp = "") {
        journey.play("admin skip-tutorial \n" + setUp + "\n login 关云长 \n until scene MainScene");
    }

    /// The server books no result sooner than the stage's waves can all have come on, so the entry comes first and
    /// lasts as long as the first stage's quickest battle.
    void enterFirstStage() {
        app.send(msg::EnterStage{StageEntry::campaign, kFirstCampaignStage}, waitForAck());
        journey.play("wait 60");
    }

    /// The first stage, with its timed chest won or not.
    BattleResult resultOf(int stars, bool timedChest = true) const {
        BattleResult result{.stage = app.db().taskInfo.findById(kFirstCampaignStage), .monsterCount = 24};
        if (timedChest) {
            result.timeDropNum = 5;
            result.passTimeBox = {1};
        }
        for (int star = 0; star < stars; ++star) result.stars[star] = true;
        result.onBack = [this, stage = result.stage, stars] { leaveBattle(app, *stage, stars); };
        return result;
    }

    void win(int stars, bool timedChest = true) {
        enterFirstStage();
        showWin(app, resultOf(stars, timedChest));
    }

    /// The progress of the first open mission that listens to the code.
    int progressOf(TaskCode code) const {
        for (const Mission& mission : app.user().task_info) {
            const db::Mission* row = app.db().tasks2.find(mission.id);
            if (row && row->type == static_cast<int>(code)) return mission.speed;
        }
        ADD_FAILURE() << "no open mission listens to " << static_cast<int>(code);
        return 0;
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(WinBoxTest, ThreeStarsPayTheFreeChestAndSellTheNextThenLeadOn) {
    login();
    win(3);
    journey.play("until node starBanner");
    EXPECT_EQ(app.scene().find("winLoop")->opacity(), 255);
    journey.play(R"(expect node winDim
        tap winBox
        until node chest
        expect node chestBoard
        # The dim is the banner's and goes with it.
        expect no node winDim
        tap chest
        until node drop
        # The next chest costs diamonds, which the player lacks at first.
        admin set diamond 0
        tap chest
        until text 你需要更多的钻石～
        tap close
        admin set diamond 100
        tap chest
        until no node price#2
        expect user diamond < 100
        wait 1
        tap 640 650)");
    // The chests left closed show their drops as brightly as the opened ones.
    const Node& drops = *app.scene().find("chestDrops");
    for (const char* chest : {"chest1", "chest2", "chest3"}) EXPECT_EQ(drops.find(chest)->opacity(), 255) << chest;
    journey.play(R"(until node back
        expect node again
        expect node next
        tap back
        until scene MainScene)");
}

TEST_F(WinBoxTest, AChestThatTheVipLevelOpensForNothingShowsNoPriceYetWantsItsListedDiamondsAtHand) {
    login("admin vip 9 \n admin set diamond 0");
    win(3, false);
    journey.play(R"(until node starBanner
        tap winBox
        tap chest
        until node drop
        wait 1
        expect no node price#1
        expect node moreChestsHint
        tap chest
        until text 你需要更多的钻石～
        tap close
        admin set diamond 100
        tap chest
        until no node chest#2
        expect user diamond = 100)");
}

TEST_F(WinBoxTest, AChestThatTheServerNeverAnswersForStaysToBeOpenedAgainAndThePlayerCanLeave) {
    login();
    win(3);
    journey.play(R"(until node starBanner
        tap winBox
        until node chest
        server silent
        tap chest
        until timeout
        expect node chest
        server start
        until text 网络已断开，请尝试重新登录！
        tap ok
        until scene LoginScene
        login 关云长
        until scene MainScene)");
}

// Short of the next stage's power, next warns first; fighting on takes the box away and enters that stage.
TEST_F(WinBoxTest, NextWarnsOfTheNextStagesPowerAndFightingOnEntersIt) {
    login();
    win(1);
    journey.play(R"(until node starBanner
        tap winBox
        tap chest
        until node drop
        wait 1
        tap 640 650
        until node next
        expect node nextLine/power
        expect text 116
        tap next
        until node fight
        tap fight
        until no node winBox
        until scene StageScene
        expect user taskID = 10000002)");
}

TEST_F(WinBoxTest, AnEliteNextStageIsMarkedByItsPicture) {
    login("admin clear 30 \n admin level 60");
    const db::Stage* won = nullptr;
    for (const db::Stage& stage : app.db().taskInfo) {
        const auto next = PublicMethod::getNextTaskID(app.db(), stage.id);
        const db::Stage* row = next ? app.db().taskInfo.findById(*next) : nullptr;
        if (row && row->type == db::StageType::elite && row->playerLv <= app.user().lv && row->passId &&
            PublicMethod::clearance(app.user(), *row->passId)) {
            won = &stage;
            break;
        }
    }
    ASSERT_NE(won, nullptr);
    BattleResult result = resultOf(1, false);
    result.stage = won;
    result.onBack = {};
    // Reported without a battle, it is refused, and the end screen follows the banner.
    showWin(app, result);
    journey.play(R"(until node starBanner
        tap ok
        tap winBox
        until node nextLine)");
    const auto* mark = dynamic_cast<const Sprite*>(app.scene().find("eliteMark"));
    ASSERT_TRUE(mark && mark->picture()) << "a picture, not a label";
    EXPECT_EQ(mark->picture()->path, "data/select/eliteTag.png");
}

TEST_F(WinBoxTest, ALostStagePaysItsTimedChestAndOffersANewTryAndItsAdvice) {
    login("admin set diamond 0");
    enterFirstStage();
    showLose(app, resultOf(0));
    journey.play(R"(until node defeat
        expect node timedChest
        expect text +5
        until user diamond = 5
        expect user task/10000001/passTimeBox/0 = 1
        # The box comes with the battle's end, and listens from the frame after.
        wait 0.5
        tap generalsPlate
        until node loseButtons
        expect node again
        # The first stage has advice for a loss, which leads to where it names.
        tap back
        until node battleHint
        tap ok
        until no node battleHint
        until no scene MainScene)");
}

// The first activity stage, entered as its series' screen enters it.
TEST_F(WinBoxTest, AWonActivityTakesItsAttemptOffAndWithNoneLeftOffersNoNewTry) {
    login("admin clear 12 \n admin level 20");
    const db::ActivityStage& row = *app.db().activity.begin();
    app.record().markBattle(BattleKind::activity);
    app.record().selectActivity(row.code);
    journey.play("expect user openActivity/10060001 = 1");
    app.send(msg::EnterStage{StageEntry::activity, row.id}, waitForAck());
    journey.play("wait 60");
    showWin(app, {.stage = &row, .activity = true, .stars = {true, true, false}, .onBack = [this, &row] {
                      leaveBattle(app, row, 2);
                  }});
    journey.play(R"(until node starBanner
        expect user openActivity/10060001 = 0
        tap winBox
        until node chest
        tap chest
        until node drop
        wait 2
        tap 640 650
        until node back
        expect no node again
        expect no node next
        expect no node nextLine)");
}

TEST_F(WinBoxTest, AnEndlessRunsResultCountsItsWavesAndFragments) {
    login();
    // The server holds the result to what the run's time allows: nine waves take two minutes.
    app.send(msg::ReqEnterEndless{});
    journey.play("wait 1 \n skip 120");
    const Database& database = app.db();
    const db::Wave* first = findNth(database.monsterWave, database.endless->band.front().waves.front());
    showEndlessResult(app,
                      {.score = 12800, .money = 640, .wave = 9, .seconds = 257, .drops = {{first->debrisCode, 9}}});
    journey.play("until node endlessPanel \n expect text 突破第8波 \n expect text ×9");
}

// The summoning shortcut of a won stage keeps the free draws that the server sends in the player's record.
TEST_F(WinBoxTest, TheSummoningShortcutKeepsTheServersFreeDrawsInTheRecord) {
    login("admin clear 1");
    const int second = kFirstCampaignStage + 1;
    app.send(msg::EnterStage{StageEntry::campaign, second}, waitForAck());
    journey.play("wait 60");
    BattleResult result = resultOf(3, false);
    result.stage = app.db().taskInfo.findById(second);
    const std::map<int, int> stale{{2001, 99999}};
    app.editUser().remainingTime = stale;
    showWin(app, result);
    journey.play(R"(until node starBanner
        tap winBox
        until node chest
        tap chest
        until node drop
        wait 2
        tap 640 650
        until node feature
        tap feature
        until scene LotteryScene)");
    EXPECT_NE(app.user().remainingTime, stale);
    EXPECT_EQ(app.user().remainingTime, app.record().freeDraws());
}

// The stage was never entered, so the server refuses the result: the box still shows and leads back.
TEST_F(WinBoxTest, AWinCountsForTheMissionsAsTheBoxIsBuiltAndOnceWhateverTheServerSays) {
    login();
    // The first stage's own mission, and the stars gained.
    const auto counts = [this] {
        return std::pair{progressOf(TaskCode::namedStageWon), progressOf(TaskCode::starsGained)};
    };
    const auto [wins, stars] = counts();
    rig.allowTimeouts();
    rig.freezeServer();
    showWin(app, resultOf(3));
    EXPECT_EQ(counts(), std::pair(wins + 1, stars + 3)) << "before any answer";
    rig.thawServer();
    journey.play(R"(until node banner
        expect text 结算没有完成，奖励未能发放
        expect text 这场战斗已经结算过了
        tap ok)");
    EXPECT_EQ(counts(), std::pair(wins + 1, stars + 3));
    journey.play(R"(tap starBanner
        until node back
        expect no node chest
        tap back
        until scene MainScene)");
}

}  // namespace
}  // namespace ms
