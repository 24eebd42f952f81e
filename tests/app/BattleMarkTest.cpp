/*
 * Checks that the user's battle flags always name the battle being played. The first test drives
 * markBattle and markedBattle directly. The others play through the screens, looking for a mark
 * that outlives its activity and turns a later trial or campaign battle into the wrong kind.
 */
#include <gmock/gmock.h>

#include "app/battle/stage/Stage.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/StageRows.h"
#include "app/scenes/battle/StageScene.h"
#include "app/scenes/loading/LoadingScene.h"
#include "app/user/BattleFlags.h"
#include "app/user/User.h"
#include "drive/Journey.h"

namespace ms {
namespace {

bool marked(const User& user) {
    return user.isActivity || user.isEndless || user.isPvp || user.isExpedition;
}

TEST(BattleMarkTest, EachKindSetsItsOwnFlagAndClearsTheOthers) {
    User user;
    // Starts with every flag raised, so marking a stage passes only if all four are cleared.
    user.isActivity = user.isEndless = user.isPvp = user.isExpedition = true;
    for (const BattleKind kind : {BattleKind::stage, BattleKind::trial}) {
        markBattle(user, kind);
        EXPECT_FALSE(marked(user));
        // A trial reads back as a stage too: neither kind has a flag, so the two cannot be told
        // apart from the user.
        EXPECT_EQ(markedBattle(user), BattleKind::stage);
    }
    for (const BattleKind kind :
         {BattleKind::activity, BattleKind::endless, BattleKind::arena, BattleKind::expedition}) {
        markBattle(user, kind);
        EXPECT_EQ(markedBattle(user), kind);
        markBattle(user, std::nullopt);
        EXPECT_FALSE(marked(user));
    }
}

// Logs in with stages, level and energy enough to enter battles. The constructor's body can use
// the journey because members are built first, in the order of their declaration: the rig, then
// the journey and the app that refer to it.
class BattleRoadTest : public testing::Test {
protected:
    BattleRoadTest() {
        journey.play(
            "admin skip-tutorial \n admin unlock-all \n admin clear 20 \n admin level 20 \n admin set energy 100 \n"
            "login 诸葛亮 \n until scene MainScene");
    }

    void enterActivity() {
        journey.play(
            "tap activities \n until scene ActivityScene \n wait 1 \n tap card#1 \n until scene ActivitySelectScene \n"
            "tap difficulty#1 \n until scene StageScene \n wait 1");
    }
    // The cast to a reference throws std::bad_cast on any other scene, so wait for StageScene
    // before calling this.
    StageScene& battle() { return dynamic_cast<StageScene&>(app.scene()); }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(BattleRoadTest, LeavingTheActivityScreenByTheTopBarLeavesATrialOnItsOwnStage) {
    journey.play("tap activities \n until scene ActivityScene \n wait 1 \n tap buyGold \n wait 2");
    ASSERT_NE(app.currname(), "ActivityScene");
    EXPECT_FALSE(marked(app.user()));
    // The trial is started directly rather than through its own screen, so nothing on the way can
    // clear a mark left by the activity screen.
    app.enterScene<LoadingScene>(BattleStart{.kind = BattleKind::trial, .trialHero = app.db().gunsTry.front().guns});
    journey.play("until scene StageScene \n wait 1");
    EXPECT_EQ(battle().sceneType(), "Test");
    EXPECT_EQ(battle().map().data()->id, app.user().taskID) << "the trial's stage, not an activity's";
}

TEST_F(BattleRoadTest, AnActivityKeepsItsMarkThroughAReplayAndLosesItOnTheWayOut) {
    enterActivity();
    EXPECT_TRUE(app.user().isActivity);
    journey.play(
        "tap pause \n tap quit \n until node loseBox \n wait 1 \n tap 640 360 \n tap again \n until scene LoadingScene "
        "\n"
        "until scene StageScene \n wait 1");
    // The loading scene is passed again on a replay, so the mark has to last beyond the end of the
    // first battle.
    EXPECT_EQ(battle().sceneType(), "activity") << "played again as an activity";
    journey.play("tap pause \n tap quit \n until node loseBox \n wait 1 \n tap 640 360 \n tap back \n wait 3");
    // Only leaving the battle is required here; which screen follows does not matter to the mark.
    ASSERT_NE(app.currname(), StageScene::kName);
    EXPECT_FALSE(marked(app.user()));
}

TEST_F(BattleRoadTest, ACampaignStageAfterAnActivityIsACampaignStage) {
    enterActivity();
    journey.play(
        "tap pause \n tap quit \n until node loseBox \n wait 1 \n tap 640 360 \n tap back \n wait 3 \n open MainScene "
        "\n until scene MainScene");
    journey.play(
        "open ReadyScene \n until scene ReadyScene \n wait 1 \n tap play \n tap fight \n wait 1 \n tap 640 75 \n until "
        "scene StageScene \n"
        "wait 1");
    EXPECT_EQ(battle().sceneType(), "mission");
    EXPECT_FALSE(marked(app.user()));
}

}  // namespace
}  // namespace ms
