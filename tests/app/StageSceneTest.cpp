/*
 * Plays real battles from login to their end and checks the stage, its scene and the player's
 * record along the way. StageSceneTest enters the fifth stage and stops at the open double-drop
 * offer, so most of its tests first call declineDoubleDrop; RushOpenTest does the same with the
 * rush available. The plain TEST cases build their own rig, since they need another player or
 * another kind of battle. Time moves only as far as a test lets it, through rig.step, rig.advance
 * or a journey's wait, which is why many checks depend on the exact number of frames before them.
 */
#include <gmock/gmock.h>

#include "app/battle/monster/Monster.h"
#include "app/battle/ship/Gun.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/stage/Stage.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/db/TextRows.h"
#include "app/net/messages/Campaign.h"
#include "app/net/messages/Results.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TutorialProgress.h"
#include "app/scenes/battle/StageScene.h"
#include "app/scenes/battle/StarBoard.h"
#include "app/scenes/loading/LoadingScene.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Audio.h"
#include "engine/widgets/Control.h"
#include "extension/AudioEngine.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

/// The fifth stage, entered from its briefing, with the double-drop offer still open. Every feature is bought open,
/// but the stage that opens the rush is not won yet.
class StageSceneTest : public testing::Test {
protected:
    explicit StageSceneTest(bool rushOpen = false) {
        journey.play("admin unlock-all");
        if (rushOpen) {
            // The stage that opens the rush opens the briefing's props too, which a tap beside them passes.
            journey.play(R"(admin skip-tutorial
                admin clear 6
                admin level 10
                login 张翼德
                until scene MainScene
                tap start
                until scene SelectScene
                wait 1
                tap stage5/open
                until scene ReadyScene
                wait 1
                tap play
                tap fight
                until node propsBack
                tap 640 40
                until scene StageScene)");
        } else {
            journey.playFile("tests/journeys/battle-stage.journey");
        }
        // Both ways in end here. The offer has to be on screen before a test body runs, because
        // declineDoubleDrop taps its close button.
        journey.play("until node doubleDrop");
    }

    void declineDoubleDrop() { journey.play("tap close \n until no node doubleDrop \n wait 1"); }
    // Casts to a reference and so throws std::bad_cast once the battle has been left; map() below
    // goes the same way.
    StageScene& scene() { return dynamic_cast<StageScene&>(app.scene()); }
    battle::Stage& map() { return scene().map(); }

    // Counts the node itself and everything beneath it. find yields a single node and would hide a
    // second one of the same name.
    static int countNamed(const Node& node, const std::string& name) {
        int count = node.name() == name ? 1 : 0;
        for (const Node* child : node.children()) count += countNamed(*child, name);
        return count;
    }

    // A step follows each phase, so that the press has been handled before the release is sent. A
    // touch therefore costs two frames, which the tests on early moments rely on.
    void touch(Vec2 at) {
        engine().touch(TouchPhase::began, at);
        rig.step();
        engine().touch(TouchPhase::ended, at);
        rig.step();
    }

    // Declared first because journey and app are both taken from it.
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

/// The same, with the stage that opens the rush won.
class RushOpenTest : public StageSceneTest {
protected:
    RushOpenTest() : StageSceneTest(true) {}
};

TEST_F(StageSceneTest, ClosingTheSwapMenuBeforeItsPauseLeavesTheBattleRunning) {
    declineDoubleDrop();
    touch({207, 275});
    ASSERT_NE(app.scene().find("gunMenu"), nullptr);
    // Closed while it is still opening, before the pause it would have made.
    touch({900, 400});
    // Waits well past the moment at which the open menu would have paused the battle, so a pause
    // still pending from the closed menu would show.
    rig.advance(1);
    EXPECT_FALSE(map().isPaused());

    // Left open, it pauses the battle; closing it resumes at once.
    touch({207, 275});
    rig.advance(0.5);
    EXPECT_TRUE(map().isPaused());
    touch({900, 400});
    EXPECT_FALSE(map().isPaused());
}

// Needs a full lineup, which the fixture's player does not have, hence the separate login with
// recruited generals. Every small icon under the menu is then sorted into heads and copies by
// where it hangs.
TEST(SwapMenuTest, EachSeatsGeneralShowsByHisSmallIconWithAPlainCopyThatSlides) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n admin clear 4 \n admin level 30 \n admin recruit-all \n"
        "admin top-ship \n admin fill-lineup \n login 张翼德 \n until scene MainScene \n tap start \n"
        "until scene SelectScene \n wait 1 \n tap stage5/open \n until scene ReadyScene \n wait 1 \n tap play \n"
        "tap fight \n until scene StageScene \n until node doubleDrop \n tap close \n until no node doubleDrop \n"
        "wait 1");
    engine().touch(TouchPhase::began, {207, 275});
    rig.step();
    engine().touch(TouchPhase::ended, {207, 275});
    rig.advance(0.5);
    const Node& menu = *rig.app().scene().find("gunMenu");
    int heads = 0;
    int copies = 0;
    // The heads stand on the menu; their copies ride in the segments' holders, as opaque as the heads.
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (const Node* child : node.children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child);
            if (sprite && sprite->picture() && sprite->picture()->path.starts_with("data/icon/hero/")) {
                EXPECT_THAT(sprite->picture()->path, testing::EndsWith("_s.png"));
                EXPECT_EQ(sprite->opacity(), 255);
                // A direct child of the menu is a head; an icon found any deeper is a copy in a
                // holder.
                ++(sprite->parent() == &menu ? heads : copies);
            }
            // The lambda is handed itself as an argument, because it cannot refer to its own name
            // while its type is still being deduced.
            self(self, *child);
        }
    };
    visit(visit, menu);
    // With a single head the next check would ask for zero copies and pass without proving
    // anything.
    EXPECT_GT(heads, 1);
    EXPECT_EQ(copies, heads - 1) << "every outer head has its copy";
}

TEST_F(StageSceneTest, TheSwapMenuDimsTheFieldFromItsFirstFrameUntilItCloses) {
    declineDoubleDrop();
    // touch takes two frames, so the checks below fall before the menu's pause: the field is
    // already dimmed while the battle still runs.
    touch({207, 275});
    EXPECT_NE(app.scene().find("dimmer"), nullptr) << "dimmed as the menu opens, before its pause";
    EXPECT_FALSE(map().isPaused());
    touch({900, 400});
    EXPECT_EQ(app.scene().find("dimmer"), nullptr);
}

TEST_F(StageSceneTest, TheRamLeavesAShakeThatAlreadyRunsAlone) {
    declineDoubleDrop();
    // The resting place is kept by value before any shake starts, because the distances below are
    // measured from it.
    const Vec2 rest = map().position();
    // A gentle shake that outlasts the ram's delay.
    map().run(act::shake(3, 1));
    journey.play("tap ram");
    // Keeps the greatest distance seen over 30 frames. The limit of 1.5 leaves room for a shake of
    // 1 along both axes at once, about 1.41, but not for the ram's own.
    double furthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        rig.step();
        furthest = std::max(furthest, (map().position() - rest).length());
    }
    EXPECT_LE(furthest, 1.5) << "the ram's own shake of 50 would have added to it";
}

TEST_F(StageSceneTest, ABoughtRamDisablesItsButton) {
    declineDoubleDrop();
    journey.play("tap ram");
    EXPECT_TRUE(map().mother->iscrash);
    EXPECT_FALSE(dynamic_cast<const Control&>(*app.scene().find("ram")).enabled());
}

TEST_F(StageSceneTest, AChestWonIsMarkedOnThePlayersRecordEvenWhenTheBattleIsLost) {
    declineDoubleDrop();
    const auto& row = static_cast<const db::Stage&>(*map().data());
    // The test has nothing to check on a stage without timed chests, so it stops here if the data
    // no longer has one.
    ASSERT_FALSE(row.limitDrop.empty());
    const db::TimedChest& chest = row.limitDrop.front();
    // The wave after the chest's begins, in time.
    while (map().waves().timeIndex <= chest.wave) map().nextTimeLine();
    // The wave index was moved by hand, so a frame has to run before the scene notices it and
    // marks the chest.
    rig.step();
    EXPECT_THAT(app.user().task.at(row.id).passTimeBox, testing::ElementsAre(1));
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    // Without diamonds the fall leads to the lose box; the tests below that keep theirs are shown
    // the revive offer instead.
    journey.play("admin set diamond 0 \n until node loseBox");
    EXPECT_THAT(app.user().task.at(row.id).passTimeBox, testing::ElementsAre(1));
}

TEST(EliteBattleTest, AnEliteStageShowsNoTimedChestsForItsChestsAreKeptOnlyInTheNormalRecords) {
    Rig rig;
    Journey journey{rig};
    journey.play(R"(admin skip-tutorial
        admin clear 12
        admin clear 3 elite
        admin level 20
        admin set energy 100
        login 诸葛亮
        until scene MainScene
        open SelectScene
        wait 1
        tap difficulty
        wait 1
        tap left
        wait 1
        tap stage1/open
        until scene ReadyScene
        wait 1
        tap play
        wait 1
        tap fight
        until node propsBack
        tap 640 40
        until scene StageScene)");
    auto& scene = dynamic_cast<StageScene&>(rig.app().scene());
    const auto& row = static_cast<const db::Stage&>(*scene.map().data());
    // Three conditions are settled first: the stage is elite, its row does list timed chests, and
    // the player has an elite record of it. The missing chest can then be put down to the kind of
    // stage alone.
    ASSERT_EQ(row.type, db::StageType::elite);
    ASSERT_FALSE(row.limitDrop.empty());
    ASSERT_TRUE(rig.app().user().eliteTask.contains(row.id));
    EXPECT_EQ(scene.find("chest1"), nullptr);
}

TEST_F(StageSceneTest, TheAimingFingerKeepsTheReticleWhileOtherFingersWorkTheZones) {
    declineDoubleDrop();
    battle::Mother& ship = *map().mother;
    journey.play("tap auto");
    EXPECT_FALSE(map().modes().isAutoCombat);
    EXPECT_FALSE(ship.mainGun()->shooting) << "turning automatic aim off stops the main gun at once";

    // The finger number keeps the touches apart; each phase is given one frame to take effect.
    const auto step = [&](TouchPhase phase, Vec2 at, int finger) {
        engine().touch(phase, at, finger);
        rig.step();
    };
    step(TouchPhase::began, {800, 400}, 0);
    EXPECT_TRUE(app.scene().find("aim")->visible());
    // The aim stands 71 to the left of the finger and 118 above it: (800, 400) gives (729, 518),
    // and after the move to (820, 420) it is (749, 538).
    EXPECT_EQ(ship.shoot, Vec2(729, 518)) << "above and left of the finger";
    step(TouchPhase::began, {900, 300}, 1);
    step(TouchPhase::moved, {950, 350}, 1);
    EXPECT_EQ(ship.shoot, Vec2(729, 518)) << "a second finger neither moves nor steals the aim";
    step(TouchPhase::moved, {820, 420}, 0);
    EXPECT_EQ(ship.shoot, Vec2(749, 538));
    // The first finger is still down, so the zone's tap is handled beside the aiming touch and
    // does not end it.
    step(TouchPhase::began, {207, 275}, 2);
    EXPECT_TRUE(app.scene().find("gunMenu")->visible()) << "a further finger's tap on a zone still acts";
    step(TouchPhase::ended, {207, 275}, 2);
    step(TouchPhase::ended, {820, 420}, 0);
    EXPECT_FALSE(app.scene().find("aim")->visible());
    EXPECT_FALSE(ship.mainGun()->shooting);
}

TEST_F(StageSceneTest, HidingLastsFromTheFrameAfterThePressToTheFrameAfterTheRelease) {
    declineDoubleDrop();
    battle::Mother& ship = *map().mother;
    // Remembered before hiding, because the release must bring back the state from before and not
    // simply switch the battery on.
    const bool battery = ship.isBatteryActive();
    engine().touch(TouchPhase::began, app.scene().find("hiding")->boundsInScene().center(), 0);
    // Two steps are needed after the press, and again after the release, as the change takes
    // effect one frame after the touch is handled.
    rig.step();
    rig.step();
    EXPECT_TRUE(map().modes().ishiding);
    EXPECT_EQ(ship.opacity(), 127);
    EXPECT_FALSE(ship.isBatteryActive());
    engine().touch(TouchPhase::ended, app.scene().find("hiding")->boundsInScene().center(), 0);
    rig.step();
    rig.step();
    EXPECT_FALSE(map().modes().ishiding);
    EXPECT_EQ(ship.opacity(), 255);
    EXPECT_EQ(ship.isBatteryActive(), battery);
}

TEST_F(StageSceneTest, TheWaveBarsMarkerWaitsWhileTheBattleIsPaused) {
    declineDoubleDrop();
    journey.play("until no node doubleDrop \n wait 3");
    const Node& marker = *app.scene().find("taskIcon");
    journey.play("tap pause \n until node pausePanel");
    // Read once the pause panel stands, so that any movement before it is not mistaken for
    // movement during the pause.
    const double at = marker.x();
    journey.play("wait 10");
    EXPECT_DOUBLE_EQ(marker.x(), at);
    journey.play("tap continue \n wait 5");
    EXPECT_GT(marker.x(), at);
}

TEST_F(StageSceneTest, TheStarsRideTheTopBarAndTheBossBarTakesTheWaveBarsPlaceBelow) {
    declineDoubleDrop();
    const Node& topBar = *app.scene().find("topBar");
    const Node& stars = *app.scene().find("stars");
    EXPECT_EQ(stars.parent(), &topBar);
    // Equal gaps of 172 between neighbouring stars, measured inside the bar, so the check does not
    // depend on where the bar itself stands.
    EXPECT_DOUBLE_EQ(topBar.find("star2")->x() - topBar.find("star1")->x(), 172);
    EXPECT_DOUBLE_EQ(topBar.find("star3")->x() - topBar.find("star2")->x(), 172);

    const db::Monster* boss = nullptr;
    // Picks the first boss in the table: once one is found it is kept, until then each row is
    // taken if it is a boss and passed over if not.
    for (const db::Monster& row : app.db().monsters) boss = boss ? boss : row.isBoss() ? &row : nullptr;
    ASSERT_NE(boss, nullptr);
    map().addObj(battle::Monster::newMonster(boss->code, {1100, 400}, map()));
    rig.advance(1);
    const Node& bar = *app.scene().find("boss6033");
    // The boss bar hangs on the scene's own node and not on the top bar, so the position below is
    // read in the scene.
    EXPECT_EQ(bar.parent(), &scene().node());
    EXPECT_EQ(bar.position(), (Vec2{630, 46}));
    EXPECT_EQ(bar.z(), 1);
    EXPECT_EQ(bar.scale(), (Vec2{1, 1}));
    EXPECT_FALSE(bar.boundsInScene().intersects(stars.boundsInScene())) << "no star covers it";
    EXPECT_FALSE(bar.boundsInScene().intersects(app.scene().find("auto")->boundsInScene()));
}

TEST_F(StageSceneTest, TheWinBoxsBackTakesTheBattlesOwnWayOutWithoutItsSound) {
    declineDoubleDrop();
    // Fills in a tally of kills by hand and settles the battle as won, which spares playing it
    // through.
    map().restoreTally({.killed = 1000});
    map().settle(1);
    // A battle this short is refused, which leads straight to the end screen.
    journey.play("until node starBanner \n tap ok \n tap starBanner \n until node back");
    const std::string back = app.db().musicData->path("stage", "back");
    // With an empty path the two counts below would be compared for no sound at all.
    ASSERT_FALSE(back.empty());
    // The sound may have been played before, so only the difference counts.
    const int before = engine().audio().timesPlayed(back);
    const Rect button = app.scene().find("back")->boundsInScene();
    touch({button.x + button.width / 2, button.y + button.height / 2});
    EXPECT_EQ(engine().audio().timesPlayed(back), before);
    journey.play("until no scene StageScene");
}

TEST_F(StageSceneTest, ARefusedDoubleDropStaysOnFromTheSend) {
    // The diamonds are taken away before the tap, so the purchase cannot be paid for. The mode
    // must nevertheless be on after the wait, since it is set when the request leaves and a
    // refusal does not take it back.
    journey.play("admin set diamond 0 \n tap buyDouble \n until no node doubleDrop \n wait 2");
    EXPECT_TRUE(map().modes().drop2x);
}

TEST_F(StageSceneTest, ARushBoughtOpenStaysOutOfBattleUntilItsStageIsWon) {
    // Settles that the feature as such is open to this player. The two checks after it then show
    // that the battle asks for more than that: it loads no rush data and shows no rush control.
    ASSERT_TRUE(PublicMethod::isAvailable(app.user(), app.db(), Feature::sparta));
    EXPECT_EQ(map().rush().SpartaData, nullptr);
    EXPECT_EQ(app.scene().find("sparta"), nullptr);
}

TEST_F(RushOpenTest, TheRushStartsFromTheFullHeadAndEndsWhenItsTimeIsUp) {
    declineDoubleDrop();
    const db::Sparta& rush = *map().rush().SpartaData;
    // Half a bar first, then a whole one: unlimited, the energy would stand at one and a half
    // times acceptCond, but it stops at acceptCond. The head appears only with the full bar.
    scene().updateEnergy(rush.acceptCond / 2, Vec2{800, 400});
    // The energy is not checked in the same frame; the wait gives it time to be credited.
    rig.advance(2);
    EXPECT_DOUBLE_EQ(map().rush().energy, rush.acceptCond / 2);
    EXPECT_EQ(app.scene().find("spartaHead")->visible(), false);
    scene().updateEnergy(rush.acceptCond, Vec2{800, 400});
    rig.advance(2);
    EXPECT_DOUBLE_EQ(map().rush().energy, rush.acceptCond) << "limited to the full bar";

    journey.play("tap spartaHead");
    EXPECT_FALSE(app.scene().find("rushOn")->visible()) << "its caption waits for the opening banner";
    rig.advance(3);
    EXPECT_EQ(map().rush().isPatternType, 1);
    EXPECT_TRUE(app.scene().find("rushOn")->visible());
    // Kills during the rush give no energy.
    scene().updateEnergy(rush.acceptCond, Vec2{800, 400});
    rig.advance(1);
    EXPECT_DOUBLE_EQ(map().rush().energy, rush.acceptCond);
    // The second condition bounds the loop, so a rush that does not end fails the checks below and
    // does not hang the test. With a taskTime of 10 it gives up after 360 frames.
    for (int frame = 0; map().rush().isPatternType && frame < (rush.taskTime + 2) * 30; ++frame) rig.step();
    EXPECT_EQ(map().rush().isPatternType, 0);
    EXPECT_DOUBLE_EQ(map().rush().energy, 0);
}

TEST_F(StageSceneTest, APushInMidBattleChangesNeitherTheStageNorItsMode) {
    declineDoubleDrop();
    const int stage = map().data()->id;
    // Changes the record under the running battle, to another stage and to an activity. Map and
    // scene must go on with what they took on entry, and the scene must keep the stars of a
    // campaign stage.
    app.editUser().taskID = stage + 1;
    app.editUser().isActivity = true;
    rig.advance(1);
    EXPECT_EQ(map().data()->id, stage);
    EXPECT_EQ(scene().sceneType(), "mission");
    ASSERT_NE(scene().stars(), nullptr) << "a campaign stage keeps its stars";
}

TEST_F(StageSceneTest, ALostBattleStandsUnderItsBoxAndARefusedNewTryTakesTheWayBack) {
    declineDoubleDrop();
    journey.play("tap pause \n tap quit \n until node loseBox \n wait 1");
    EXPECT_TRUE(app.scene().find("ram")->visible());
    EXPECT_NE(scene().stars(), nullptr);
    // Too little energy for the stage, yet enough for the box to offer a new try: the server refuses it, with the
    // box already gone.
    journey.play("admin set energy 2 \n wait 1 \n tap 640 360 \n tap again \n expect no node loseBox");
    // Checked straight after the tap: the box is gone but the refusal has not yet led out, so the
    // battle scene must still be current.
    ASSERT_EQ(app.currname(), StageScene::kName);
    journey.play("until node battleHint");
    EXPECT_EQ(app.user().energy.count, 2) << "nothing was spent";
}

TEST_F(StageSceneTest, LeavingTheBattleLetsGoOfItsSkeletons) {
    declineDoubleDrop();
    // Loads the skeleton for certain before leaving. If it had not been held, the last check would
    // pass without anything having been released.
    engine().assets().skeleton("data/stage/Coin");
    app.enterScene("MainScene");
    journey.play("until scene MainScene");
    EXPECT_FALSE(engine().assets().holdsSkeleton("data/stage/Coin"));
}

TEST_F(StageSceneTest, ABossThatFallsWithTheShipStillWinsAfterTheRevive) {
    declineDoubleDrop();
    // The boss's death is reported first and the ship falls in the same frame, so the outcome is
    // still open when the story call comes.
    map().bossDied();
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    rig.step();
    ASSERT_EQ(map().outcome().clear, 0);
    // Its call comes as the ship lies wrecked: the battle is won at once, and the revive finds it so.
    app.editUser().isDrama = true;
    scene().dramaShow();
    EXPECT_EQ(map().outcome().clear, 1);
    journey.play("until node reviveOffer \n tap revive \n until node winBox");
    EXPECT_EQ(map().outcome().clear, 1);
    // Slots of the layer can be empty, so only those that hold a ship are counted. Two would mean
    // that the revive added the ship again without taking the old one out.
    EXPECT_EQ(std::ranges::count_if(map().layer(battle::Layer::mother), [](const auto& ship) { return bool(ship); }), 1)
        << "the revived ship is in its layer once";
}

TEST_F(RushOpenTest, AWonBattleStandsAsItWasUnderTheBoxWithItsMusicStopped) {
    declineDoubleDrop();
    Audio& audio = AudioEngine::getInstance();
    // Read before the test mutes the music, because this is the volume that has to be back once
    // the box stands, even though the music itself has ended.
    const double volume = audio.musicVolume();
    ASSERT_FALSE(audio.music().empty());
    // Muted in mid-battle: the fade has nothing to lower, yet still ends the music.
    audio.setMusicVolume(0);
    map().restoreTally({.killed = 1000});
    map().settle(1);
    journey.play("until node winBox \n wait 1");
    EXPECT_TRUE(audio.music().empty());
    EXPECT_DOUBLE_EQ(audio.musicVolume(), volume);
    for (const char* name : {"pause", "ram"}) {
        const Node* node = app.scene().find(name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_TRUE(node->visible()) << name;
    }
    EXPECT_NE(scene().stars(), nullptr);
    // The head stays in its place under the box but takes no more taps, so no rush can be started
    // in a battle that is over.
    EXPECT_FALSE(dynamic_cast<const Control&>(*app.scene().find("spartaHead")).enabled());
}

TEST_F(StageSceneTest, HeldAndLetGoAsTheShipFallsTheBattleSpendsOneRevive) {
    // Puts one revive into the player's stock before the battle goes on; the fall below is meant
    // to use it up.
    app.send(msg::SupplementProp{msg::PropKind::revive});
    journey.play("wait 1 \n expect user resurgence = 1");
    declineDoubleDrop();
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    // As the cards or a story line hold the battle and let it go while the fall waits for its revive.
    journey.play("wait 0.5");
    // Holding and resuming must not start the waiting revive a second time. One prop is spent,
    // from 1 to 0, no offer appears and the diamonds stay at 500.
    scene().pause(2);
    scene().resume();
    journey.play("wait 8");
    EXPECT_EQ(app.user().resurgence, 0);
    EXPECT_FALSE(map().mother->death);
    journey.play("expect no node reviveOffer \n expect no node loseBox \n expect user diamond = 500");
}

TEST_F(StageSceneTest, ABattleQuitWhileItsFallWaitsForTheReviveKeepsTheProp) {
    app.send(msg::SupplementProp{msg::PropKind::revive});
    journey.play("wait 1");
    declineDoubleDrop();
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    // The pause comes 0.2 after the fall, before the revive has run. The long wait after the lose
    // box would show a revive that was still pending and spent the prop after all.
    journey.play("wait 0.2 \n tap pause \n tap quit \n until node loseBox \n wait 5");
    EXPECT_EQ(app.user().resurgence, 1);
    EXPECT_TRUE(map().mother->death);
}

TEST_F(StageSceneTest, AReviveThatTheServerNeverAnswersOnlyLiftsItsCurtain) {
    app.send(msg::SupplementProp{msg::PropKind::revive});
    journey.play("wait 1");
    declineDoubleDrop();
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    // The server falls silent only after the ship has gone down, so it is the request for the
    // revive that goes unanswered until the timeout.
    journey.play("server silent \n until timeout \n wait 2");
    journey.play("expect no node loading \n expect no node loseBox \n expect no node reviveOffer");
    EXPECT_TRUE(map().mother->death) << "no revive either";
}

TEST_F(StageSceneTest, PausedAsTheShipFallsTheBattleOffersItsReviveOnce) {
    declineDoubleDrop();
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    journey.play("wait 0.2 \n tap pause \n tap continue \n wait 8");
    // Counted over the whole tree, because a second offer lying under the first would not show in
    // a search by name.
    EXPECT_EQ(countNamed(app.scene(), "reviveOffer"), 1);
    journey.play("tap revive \n wait 8");
    // One revive takes the diamonds to 450; paying twice would leave fewer.
    journey.play("expect no node reviveOffer \n expect no node loseBox \n expect user diamond = 450");
}

// The limit reads the waves it covers, and once the battle is past them with waves still to come it has failed.
TEST_F(StageSceneTest, ATimeLimitOnTheFirstWavesFailsOnceLaterWavesRun) {
    declineDoubleDrop();
    // The same stage with a limit on its first two waves only.
    db::Stage row = static_cast<const db::Stage&>(*map().data());
    // The limit covers waves 1 to 2 and allows 600 seconds, far more than those waves take, so it
    // cannot fail by running out.
    row.stars = {db::star::Pass{}, db::star::Pass{}, db::star::ClearInTime{1, 2, 600}};
    // A board of the test's own, added to the scene and fed by hand through frame. Its third star,
    // index 2, is the one with the limit.
    StarBoard& board = app.scene().add<StarBoard>(app.db(), app.user(), row, map());
    const auto frame = [&] {
        rig.step();
        board.updateStarConditions(kStepSeconds, map().mother->hp);
    };
    bool counted = false;
    // Runs until the third wave begins, or stops if the battle is decided earlier; the assertion
    // after the loop then tells the two ends apart.
    while (map().waves().timeIndex <= 2 && !map().outcome().clear) {
        frame();
        // Stays true once the countdown has been seen, as the text changes again later.
        counted = counted || board.text(2).starts_with("限时");
    }
    ASSERT_LT(map().waves().timeIndex, static_cast<int>(map().timeLines()->size())) << "waves remain";
    EXPECT_TRUE(counted) << "it counts down within its waves";
    // Gives the board further frames in which to see that the battle has moved past the waves of
    // its limit.
    frame();
    frame();
    EXPECT_FALSE(board.starState()[2]);
    EXPECT_EQ(board.text(2), "失败");
}

// One clock serves every time limit of a stage, and each limited condition runs it.
TEST_F(StageSceneTest, TwoTimeLimitsRunTheirSharedClockTwiceAsFast) {
    declineDoubleDrop();
    db::Stage one = static_cast<const db::Stage&>(*map().data());
    one.stars = {db::star::Pass{}, db::star::Pass{}, db::star::ClearInTime{1, 9, 600}};
    db::Stage two = one;
    two.stars = {db::star::Pass{}, db::star::ClearInTime{1, 9, 600}, db::star::ClearInTime{1, 9, 600}};
    // Both boards live through the same frames with the same step, so they differ only in how many
    // of their stars carry a limit.
    StarBoard& single = app.scene().add<StarBoard>(app.db(), app.user(), one, map());
    StarBoard& shared = app.scene().add<StarBoard>(app.db(), app.user(), two, map());
    for (int frame = 0; frame < 300; ++frame) {
        rig.step();
        single.updateStarConditions(kStepSeconds, map().mother->hp);
        shared.updateStarConditions(kStepSeconds, map().mother->hp);
    }
    // Turns the text into seconds spent. With "09:50" behind the prefix it gives 600 - (9 * 60 +
    // 50) = 10.
    const auto spent = [](const std::string& text) {
        EXPECT_TRUE(text.starts_with("限时")) << text;
        // size() counts bytes, which is what substr needs here, as the two characters of the
        // prefix take more than one byte each.
        const std::string clock = text.substr(std::string("限时").size());
        return 600 - (std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2)));
    };
    const int alone = spent(single.text(2));
    // With only a few seconds gone the tolerance of 1 below could not tell double speed from
    // single speed.
    ASSERT_GT(alone, 3);
    EXPECT_NEAR(spent(shared.text(1)), 2 * alone, 1);
    EXPECT_EQ(shared.text(1), shared.text(2));
}

// A met condition: its background shrinks away, its ring stays, its text turns light and the badge pops in.
TEST_F(StageSceneTest, AMetStarTurnsItsTextLightAndKeepsItsRing) {
    declineDoubleDrop();
    // Deriving from the board gives the test a way to call showComplete directly, without first
    // fulfilling a star's condition in battle.
    struct MetBoard : StarBoard {
        using StarBoard::StarBoard;
        void meet(int i) { showComplete(i); }
    };
    const auto& row = static_cast<const db::Stage&>(*map().data());
    auto& board = app.scene().add<MetBoard>(app.db(), app.user(), row, map(), StarBoardLook{.text = style::cream});
    board.meet(0);
    // Lets the animations of the met star finish, because the checks below describe its final
    // look.
    rig.advance(1);
    Node& star = *board.find("star1");
    const std::vector<const ProgressTimer*> rings = allUnder<ProgressTimer>(star);
    // Asserted because rings[0] is read next; it also shows that the star carries exactly one
    // ring.
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_TRUE(rings[0]->visible());
    EXPECT_EQ(rings[0]->scale(), (Vec2{1, 1}));
    const std::vector<const Label*> texts = allUnder<Label>(star);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->style().color, (Color{211, 211, 211}));
    EXPECT_THAT(picturesOf(star), ::testing::Contains("data/stage/starComplete.png"));
}

TEST_F(StageSceneTest, ALossWhileAStepIsDueTakesTheStepFromTheSavedProgressAgain) {
    journey.play("admin set diamond 0 \n wait 1");
    declineDoubleDrop();
    // checkNewbie is run on a copy of the user to work out which step the saved progress gives,
    // while the app's own record stays as it is.
    User expected = app.user();
    PublicMethod::checkNewbie(expected, app.db());
    // A step that the battle moved on, as an overlay's completion does.
    app.editUser().newbie = 9999;
    // The battle has moved the step to 9999 in memory. The loss has to put back the step worked
    // out above and not keep that one.
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    journey.play("until node loseBox");
    EXPECT_EQ(app.user().newbie, expected.newbie);
}

TEST(CrashReportTest, NamesTheKindOfBattleThatWasRunning) {
    // Each entered the way a player enters it.
    const struct {
        const char* road;
        const char* kind;
    } cases[] = {
        {"tap activities \n until scene ActivityScene \n wait 1 \n tap card#1 \n until scene ActivitySelectScene \n"
         "tap difficulty#1",
         "activity"},
        {"tap endless \n until scene EndlessScene \n wait 1 \n tap startEndless", "endless"},
    };
    for (const auto& [road, kind] : cases) {
        // A fresh rig for each case, so that the second battle is not entered with what the first
        // one left behind.
        Rig rig;
        Journey journey{rig};
        journey.play(
            "admin skip-tutorial \n admin unlock-all \n admin clear 20 \n admin level 20 \n"
            "admin set energy 100 \n login 诸葛亮 \n until scene MainScene");
        journey.play(road);
        journey.play("until scene StageScene \n wait 1");
        // The commas on both sides make the match cover the whole value, so a longer name that
        // merely contains the kind would not pass.
        EXPECT_THAT(rig.app().crashReport(), testing::HasSubstr(fmt::format(",curScene={},", kind)));
    }
}

TEST(BattleLoaderTest, LoadsOnceItsFadeHasEndedAndLeadsIntoTheBattle) {
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
    journey.play("admin skip-tutorial \n login 赵子龙 \n until scene MainScene");
    // The number held before the loading scene is entered; it must be unchanged while the fade
    // still runs.
    const std::size_t cached = engine().assets().held().skeletons;
    app.enterScene(MyApp::factoryOf<LoadingScene>(BattleStart{.kind = BattleKind::stage}), MyApp::fadeTR());
    rig.advance(0.5);
    ASSERT_EQ(app.currname(), LoadingScene::kName);
    EXPECT_EQ(app.scene().find("tip"), nullptr) << "nothing is shown or loaded while the fade runs";
    EXPECT_EQ(engine().assets().held().skeletons, cached);
    std::vector<std::string> lines;
    // The sink is set after the fade check and so collects just the lines written while the loader
    // clears and fills its caches.
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    rig.advance(1);
    // The sink refers to the local vector, so it is taken off again before the vector goes out of
    // scope.
    setLogSink({});
    EXPECT_NE(app.scene().find("tip"), nullptr);
    // Once the caches are cleared the console tells what they hold and how much memory the game has.
    EXPECT_THAT(lines, testing::Contains(testing::ContainsRegex("texture cache: .*; memory in use: [1-9][0-9.]* MB")));
    journey.play("until scene StageScene");
}

TEST(ActivityBattleTest, AWonAttemptIsTakenOffTheCountThatTheServerKeepsAndALostOneIsNot) {
    Rig rig;
    Journey journey{rig};
    // Kept in a string of its own because the road starts at MainScene and picks the first
    // difficulty of the first card.
    const std::string enter =
        "tap activities \n until scene ActivityScene \n wait 1 \n tap card#1 \n until scene ActivitySelectScene \n"
        "tap difficulty#1 \n until scene StageScene \n wait 2";
    journey.play(
        "admin skip-tutorial \n admin clear 12 \n admin level 20 \n admin set energy 100 \n login 诸葛亮 \n"
        "until scene MainScene");
    journey.play(enter);
    // Called on the spot: it yields the id under which openActivity keeps the count for this
    // stage, taken from the running battle's own code.
    const auto series = [&rig] {
        auto& scene = dynamic_cast<StageScene&>(rig.app().scene());
        return *PublicMethod::getTaskId(rig.app().db(), scene.map().data()->code);
    }();
    // Asks the rig for the app at each call, so it reads the record as it is at that moment, also
    // after the restart at the end.
    const auto left = [&rig, series] { return rig.app().user().openActivity.at(series); };
    const int before = left();
    {
        // The rush bar stands, but the activity's empty code names no rush, so kills never fill it.
        auto& battle = dynamic_cast<StageScene&>(rig.app().scene());
        EXPECT_NE(rig.app().scene().find("sparta"), nullptr);
        EXPECT_EQ(battle.map().rush().SpartaData, nullptr);
        // Reports energy although no rush is named; after the wait it must still be zero.
        battle.updateEnergy(500, Vec2{800, 400});
        journey.play("wait 2");
        EXPECT_DOUBLE_EQ(battle.map().rush().energy, 0);
    }
    journey.play("tap pause \n tap quit \n until node loseBox \n wait 5");
    EXPECT_EQ(left(), before) << "a lost attempt is not counted";

    // The server books no win sooner than the stage's waves can all have come on.
    journey.play("tap 640 360 \n wait 1 \n tap again \n until scene StageScene \n wait 2 \n skip 90");
    // Fetched again, because the new try enters a battle of its own and the first one's scene must
    // not be used any more.
    auto& scene = dynamic_cast<StageScene&>(rig.app().scene());
    scene.map().restoreTally({.killed = 1000});
    scene.map().settle(1);
    journey.play("until node winBox \n wait 5");
    // One won attempt lowers the count by exactly one, and the lost one before it is not made up
    // for here. With 3 attempts left at the start, this reads 2.
    EXPECT_EQ(left(), before - 1);
    // What the server counted is what a fresh login brings.
    journey.play("restart \n login 诸葛亮 \n until scene MainScene");
    EXPECT_EQ(left(), before - 1);
}

TEST(EndlessBattleTest, ARefusedReportLeadsToTheLobbyOnceItsReasonIsRead) {
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n admin clear 20 \n admin level 20 \n admin set diamond 0 \n"
        "login 诸葛亮 \n until scene MainScene \n tap endless \n until scene EndlessScene \n wait 1 \n"
        "tap startEndless \n until scene StageScene \n wait 1");
    // The run is reported behind the scene's back, so that its own report is refused.
    app.send(msg::EndlessFinish{});
    journey.play("wait 1");
    // A copy by value, so it keeps the state from before the fall while the app's record moves on.
    const auto missions = app.user().task_info;
    dynamic_cast<StageScene&>(app.scene()).map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    journey.play("until text 这场战斗已经结算过了 \n wait 3");
    // The reason is still on screen, so the battle must not have been left yet; the lobby follows
    // only after the tap on "ok".
    EXPECT_EQ(app.scene().name(), StageScene::kName);
    EXPECT_EQ(app.scene().find("endlessPanel"), nullptr);
    EXPECT_NE(app.user().task_info, missions) << "the run counts for the missions as its report leaves";
    journey.play("tap ok \n until scene EndlessScene");
}

// Its answer may still come, and bring the panel then.
TEST(EndlessBattleTest, AReportThatOutlastsItsWaitLeavesTheBattleStanding) {
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n admin clear 20 \n admin level 20 \n admin set diamond 0 \n"
        "login 诸葛亮 \n until scene MainScene \n tap endless \n until scene EndlessScene \n wait 1 \n"
        "tap startEndless \n until scene StageScene \n wait 1 \n server silent");
    // The server is already silent when the ship falls, so the report of the run cannot be
    // answered.
    dynamic_cast<StageScene&>(app.scene()).map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    // Goes on waiting long after the timeout, to show that no later timer leads out of the battle
    // either.
    journey.play("until timeout \n wait 40");
    EXPECT_EQ(app.scene().name(), StageScene::kName) << "the battle waits as it stands";
    EXPECT_EQ(app.scene().find("endlessPanel"), nullptr);
}

TEST(NewMonsterCardTest, TheDescriptionHasItsWholeBoxInsideTheCardClearOfTheTraitsAndTheCounter) {
    Rig rig;
    Journey journey{rig};
    journey.play(R"(admin skip-tutorial
        admin clear 1
        admin heroes 10
        login 孙仲谋
        until scene MainScene
        tap start
        until scene SelectScene
        wait 1
        tap stage2/open
        until scene ReadyScene
        wait 1
        tap play
        tap 640 75
        until node doubleDrop
        tap close
        until node newMonster
        tap newMonster
        until node counter
        wait 1)");
    const Node& card = *rig.app().scene().find("card");
    const Rect box = card.find("describe")->boundsInScene();
    EXPECT_EQ(box.size(), (Size{400, 70}));
    const Rect inside = card.boundsInScene();
    // The part of the box that lies inside the card equals the whole box exactly when nothing
    // sticks out.
    EXPECT_EQ(inside.intersection(box), box);
    int others = 0;
    for (const Node* node : allUnder<Node>(card)) {
        // The search covers every node of the card, so all but the counter and the traits are
        // passed over; the description itself must not be compared with its own box.
        if (node->name() != "counter" && node->name() != "trait") continue;
        ++others;
        EXPECT_FALSE(node->boundsInScene().intersects(box)) << node->name();
    }
    // Makes sure the loop did compare something. If the nodes were renamed it would find none and
    // pass without a check.
    EXPECT_GE(others, 2);
}

TEST(TrialSceneTest, ATrialShowsNoRamOrRushAndItsEndGivesThePlayerBack) {
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
    journey.play("admin skip-tutorial \n login 赵子龙 \n until scene MainScene");
    // A copy of the whole user, because the trial puts its own record in place of the player's and
    // the test compares with what stood before.
    const User before = app.user();
    const std::string general = app.db().gunsTry.front().guns;
    app.enterScene<LoadingScene>(BattleStart{.kind = BattleKind::trial, .trialHero = general});
    journey.play("until scene StageScene \n wait 1");
    auto& scene = dynamic_cast<StageScene&>(app.scene());
    EXPECT_EQ(scene.sceneType(), "Test");
    EXPECT_NE(app.user().heros, before.heros) << "the trial's own record is in place";
    EXPECT_EQ(app.scene().find("ram")->visible(), false);
    EXPECT_EQ(app.scene().find("sparta"), nullptr);
    journey.play("tap pause \n tap quit \n until node goBack");
    // Read with the end screen still up: the player's own generals are back as soon as the trial
    // is over, not only after the scene has been left.
    EXPECT_EQ(app.user().heros, before.heros);
    journey.play("tap goBack \n until scene MainScene");
}

}  // namespace
}  // namespace ms
