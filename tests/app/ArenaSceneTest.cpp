/*
 * Drives the app by journey scripts into ship-against-ship fights, then sets hulls, deals damage
 * and steps frames to bring on the ways in which a fight can end. One fixture hands over an arena
 * fight a second old, one changes the user record while the fight is still loading, and one builds
 * an expedition fight whose route records the results instead of sending them. The tests then
 * compare the scene's result and clock with what the display, the popups and the server's replies
 * show. Where a fight has to last, both hulls are refilled before every step, since the ships go
 * on shooting.
 */
#include <gmock/gmock.h>

#include "app/battle/ship/Mother.h"
#include "app/battle/ship/OtherMother.h"
#include "app/battle/stage/OpponentDriver.h"
#include "app/battle/stage/PvpStage.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/TextRows.h"
#include "app/net/messages/Arena.h"
#include "app/rules/Snapshots.h"
#include "app/scenes/pvp/DuelRoute.h"
#include "app/scenes/pvp/PvpHud.h"
#include "app/scenes/pvp/PvpStageScene.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Audio.h"

namespace ms {
namespace {

/// An arena fight against the player just above, whose ship is empty, a second after it began.
class ArenaSceneTest : public testing::Test {
protected:
    // The sparring command is given once the player is in the main scene, before the arena lobby
    // opens. The loop after the script then refills the hulls before each of 30 steps, which makes
    // up the one second.
    ArenaSceneTest() {
        journey.play(R"(admin skip-tutorial
            admin unlock-all
            login 貂蝉
            until scene MainScene
            admin arena-sparring
            drag 900 300 100 300
            wait 3
            tap 800 120
            until scene UnparalleledReadyScene
            tap card#1/challenge
            until scene PvpStageScene)");
        // An empty ship falls to the first shots.
        for (int frame = 0; frame < kFramesASecond; ++frame) {
            keepWhole();
            rig.step();
        }
    }

    static constexpr int kFramesASecond = 30;

    // Looked up anew on each call, as the app changes scenes; the cast throws when another scene
    // is showing, which fails the test at once.
    PvpStageScene& scene() { return dynamic_cast<PvpStageScene&>(app.scene()); }
    battle::Mother& own() { return *scene().map().mother; }
    battle::OtherMother& other() { return *scene().map().otherMother; }

    /// Runs the clock down to that many seconds, with both hulls kept whole and equal.
    void runDownTo(double seconds) {
        // A clock that has not started counts as 0, and a decided fight ends the loop too, so that
        // it does not spin on a fight that no longer runs.
        while (scene().timeLeft().value_or(0) > seconds && !scene().result()) {
            keepWhole();
            rig.step();
        }
    }

    // Current and maximum hulls all get the same value, so a clock that runs out right after this
    // finds a draw. The blows of 2e9 in the tests are twice this hull.
    void keepWhole() { own().hp = own().maxhp = other().hp = other().maxhp = 1e9; }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// A single point decides, and only exactly equal hulls draw.
TEST(ArenaClock, WhenTimeIsUpTheGreaterHullWins) {
    EXPECT_EQ(byHulls(3000, 2999), DuelResult::win);
    EXPECT_EQ(byHulls(3000, 3000), DuelResult::draw);
    EXPECT_EQ(byHulls(2999, 3000), DuelResult::loss);
}

TEST_F(ArenaSceneTest, EqualHullsAtTheEndOfTheClockAreADrawThatTheServerPaysAsOne) {
    EXPECT_EQ(scene().map().waveIndex(), 1) << "the waves began with the fight";
    // One frame is left after this, so the next step is the one that runs the clock out.
    runDownTo(1.0 / 30);
    // Only the current hulls drop, while the maximums stay at 1e9: the draw is shown at hulls that
    // are equal but nearly empty.
    own().hp = other().hp = 500;
    rig.step();
    ASSERT_EQ(scene().result(), DuelResult::draw);
    // The whole 100 seconds were fought, which the popup writes as 1:40.
    journey.play("until node pvpResult \n expect node drawBanner \n expect text \"战斗用时  1:40\"");
    journey.play("expect node rewardGold \n expect text 150");
    journey.play(
        "tap tapToContinue \n until scene UnparalleledReadyScene \n tap combatLog \n until node combatLogList");
    // A draw moves nobody on the ladder, and the newest row of the log has to say so.
    journey.play("expect node logRow#1/unchanged");
}

/// In place of the live link: notes each frame's last step, and whether the fight had been decided by then.
class StepLog final : public battle::OpponentDriver {
public:
    explicit StepLog(const PvpStageScene& scene) : scene_(scene) {}
    // The result is read at the moment of the call, so the text shows the order within a frame:
    // "last" means that the decision already stood when the step came, "last before the end" that
    // it did not.
    void frame(double) override { steps.push_back(scene_.result() ? "frame after the end" : "frame"); }
    void lastFrame(double) override { steps.push_back(scene_.result() ? "last" : "last before the end"); }

    std::vector<std::string> steps;

private:
    const PvpStageScene& scene_;
};

// The frame that runs the clock out still ends with the step that sends the player's actions to a live opponent, and
// it is the last one.
TEST_F(ArenaSceneTest, TheFrameThatRunsOutTheClockStillSendsItsActions) {
    auto log = std::make_unique<StepLog>(scene());
    // Taken before the move, because the scene owns the log from the next line on.
    StepLog& steps = *log;
    scene().setOpponent(std::move(log));
    runDownTo(1.0 / 30);
    // Drops the steps of the run down, so that only the deciding frame and what follows it are
    // counted.
    steps.steps.clear();
    rig.step();
    ASSERT_EQ(scene().result(), DuelResult::draw);
    // A further second must add nothing: a step after the last one would show up as a second
    // entry.
    rig.advance(1);
    EXPECT_THAT(steps.steps, testing::ElementsAre("last"));
}

// The blow falls with about a second left. Half a second later the fade still holds the decision
// back, and after 2.5 seconds more the clock has run out as well, yet the result is one win.
TEST_F(ArenaSceneTest, AKillInTheLastSecondsWinsOnceThoughTheClockRunsOutDuringItsFade) {
    runDownTo(1);
    // The hulls are not refilled from here on, so the opponent's stays spent while the player's is
    // nearly whole.
    other().onDamage(2e9, other().shapeCenter(), battle::HullDamage::hp);
    rig.advance(0.5);
    ASSERT_FALSE(scene().result());
    EXPECT_LT(scene().timeLeft().value_or(1), 0.6) << "the clock runs on through the fade";
    EXPECT_EQ(scene().find("hud")->find("topBar")->find("clock")->shownText(),
              duelClock(scene().timeLeft().value_or(0)));
    rig.advance(2.5);
    ASSERT_EQ(scene().result(), DuelResult::win) << "the clock ran out first, and the hulls decide";
    EXPECT_EQ(scene().timeLeft(), 0.0);
    // A second decision, and a contrary one, must change nothing.
    scene().decide(DuelResult::loss);
    EXPECT_EQ(scene().result(), DuelResult::win) << "the first decision stands";
    journey.play("until node pvpResult \n expect node winBanner");
}

// The field's own tune plays through the fight and its end, which sound no verdict of their own.
TEST_F(ArenaSceneTest, TheFieldsTuneOutlastsTheFightAndTheVerdictIsSilent) {
    const Audio& audio = engine().audio();
    const std::string fieldTune = audio.music();
    ASSERT_TRUE(audio.isMusicPlaying());
    const std::string won = app.db().musicData->path("fightOver", "win");
    // Compared with the count after the popup, so that a verdict tune played before this point
    // does not matter.
    const int before = audio.timesPlayed(won);
    other().onDamage(2e9, other().shapeCenter(), battle::HullDamage::hp);
    journey.play("until node pvpResult \n wait 1");
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.music(), fieldTune);
    EXPECT_EQ(audio.timesPlayed(won), before);
}

// Lowering a maximum of 100 to 80 moves the marker by 40: the player's from 260 to 220, the
// opponent's from 1020 to 1060. The bars mirror each other, as 260 + 1020 and 220 + 1060 both make
// 1280.
TEST_F(ArenaSceneTest, TheCapMarkersStandAtTheEndsOfTheLoweredMaximumsAndTheClockIsOnTheTopBar) {
    auto& hud = dynamic_cast<PvpHud&>(*scene().find("hud"));
    struct Case {
        battle::Side side;
        double maxhp;
        double markerX;
    };
    for (const Case& c : {Case{battle::Side::player, 100, 260}, Case{battle::Side::player, 80, 220},
                          Case{battle::Side::opponent, 100, 1020}, Case{battle::Side::opponent, 80, 1060}}) {
        // The last argument is the full maximum that the lowered one is measured against; the
        // current hull is half the lowered one, so a marker that followed the hull would miss its
        // place.
        hud.updateHP(c.side, c.maxhp / 2, c.maxhp, 100);
        const char* cork = c.side == battle::Side::player ? "hull" : "otherHull";
        EXPECT_DOUBLE_EQ(hud.find(cork)->find("cork")->boundsInScene().center().x, c.markerX) << cork << c.maxhp;
    }
    const Node& clock = *hud.find("topBar")->find("clock");
    EXPECT_EQ(clock.shownText(), duelClock(scene().timeLeft().value_or(0)));
    EXPECT_DOUBLE_EQ(clock.boundsInScene().x, 572);
    EXPECT_FALSE(scene().find("pause")) << "an arena fight cannot be paused";
    // The two names in the plain colour of the text, as they stand.
    for (const char* name : {"ownName", "otherName"}) {
        const auto* label = dynamic_cast<const Label*>(hud.find(name));
        // The cast gives null for a missing node as well as for one that is no label, so this
        // covers both.
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->style().color, style::overlay.color) << name;
    }
}

// The open swap menu darkens the field behind it by half and shows the generals' small icons, plain; the hull bars
// carry no numbers.
TEST_F(ArenaSceneTest, TheSwapMenuDimsTheFieldAndShowsTheSmallIcons) {
    EXPECT_FALSE(scene().find("hud")->find("hp"));
    EXPECT_FALSE(scene().find("hud")->find("otherHp"));
    const Vec2 zone{207, 300};
    // Press and release go in separate frames, as a finger's tap would.
    engine().touch(TouchPhase::began, zone, 0);
    rig.step();
    engine().touch(TouchPhase::ended, zone, 0);
    rig.advance(0.5);
    const auto* dimmer = dynamic_cast<const ColorLayer*>(scene().find("dimmer"));
    ASSERT_TRUE(dimmer);
    // Half of the full alpha of 255.
    EXPECT_EQ(dimmer->color().a, 128);
    EXPECT_EQ(dimmer->z(), scene().map().z()) << "over the field, beneath the ships' controls and the display";
    const Node& menu = *scene().find("gunMenu");
    ASSERT_TRUE(menu.visible());
    int heads = 0;
    for (const Node* child : menu.children()) {
        const auto* head = dynamic_cast<const Sprite*>(child);
        // The menu has other children too; only sprites whose names start with "seat" are heads.
        if (!head || !head->name().starts_with("seat")) continue;
        ++heads;
        EXPECT_TRUE(head->picture()->path.ends_with("_s.png")) << head->picture()->path;
        EXPECT_FALSE(head->find("charged"));
    }
    // Without this the loop would also pass on a menu that shows no heads at all.
    EXPECT_GT(heads, 0);
    // A tap out on the field closes the menu, and the dimmer has to go with it.
    engine().touch(TouchPhase::began, {900, 400}, 0);
    rig.step();
    engine().touch(TouchPhase::ended, {900, 400}, 0);
    rig.step();
    EXPECT_FALSE(scene().find("dimmer"));
}

TEST_F(ArenaSceneTest, ARefusedReportLeavesTheEndedBattlefieldWithNoPopup) {
    // Someone else settles the fight first, so that the scene's own report is refused.
    app.send(msg::PvpFightFinish{msg::DuelOutcome::loss, app.user().pvpPlayerData.friendID});
    // Gives the first report time to be settled before the ship falls and the scene sends its own.
    rig.advance(1);
    // With the hull at 0, one point of damage is enough to bring the ship down.
    own().hp = 0;
    own().onDamage(1, own().shapeCenter(), battle::HullDamage::hp);
    // The refusal shows as a dialog saying that this fight has been settled already. After it is
    // closed, the long wait proves that neither a result nor a loading sign follows.
    journey.play("until text 这场战斗已经结算过了 \n tap ok \n wait 12");
    journey.play(
        "expect scene PvpStageScene \n expect no node dialog \n expect no node pvpResult \n expect no node loading");
}

/// What a live match sets on the record while the fight loads.
class ArenaLiveSeam : public testing::Test {
protected:
    // The script halts at the loading scene so that the change is on the record before the fight's
    // scene appears. The two seconds at the end let the fight act on it.
    PvpStageScene& enterWith(const std::function<void(User&)>& live) {
        journey.play(R"(admin skip-tutorial
            admin unlock-all
            login 吕布
            until scene MainScene
            drag 900 300 100 300
            wait 3
            tap 800 120
            until scene UnparalleledReadyScene
            tap card#1/challenge
            until scene LoadingScene)");
        live(rig.app().editUser());
        journey.play("until scene PvpStageScene \n wait 2");
        return dynamic_cast<PvpStageScene&>(rig.app().scene());
    }

    Rig rig;
    Journey journey{rig};
};

TEST_F(ArenaLiveSeam, ALinkThatBrokeDuringTheLoadingEndsTheFightAsADraw) {
    PvpStageScene& scene = enterWith([](User& user) { user.isEndPvp = true; });
    EXPECT_EQ(scene.result(), DuelResult::draw);
    // The flag is used up by this fight; left standing, it would be there for the next one.
    EXPECT_FALSE(rig.app().user().isEndPvp);
}

TEST_F(ArenaLiveSeam, AConnectedOpponentHoldsTheFightUntilTheLiveMatchStartsIt) {
    PvpStageScene& scene = enterWith([](User& user) { user.otherUser = OtherUser{.userType = 0}; });
    // Two seconds in, the clock has no value at all, which is not the same as a clock at zero, and
    // no wave has come.
    EXPECT_FALSE(scene.timeLeft().has_value());
    EXPECT_EQ(scene.map().waveIndex(), 0);
    // Stands in for the live match, which gives this call when both sides are ready; clock and
    // waves begin together.
    scene.start();
    rig.advance(1);
    EXPECT_LT(scene.timeLeft().value_or(0), 100);
    EXPECT_EQ(scene.map().waveIndex(), 1);
}

TEST_F(ArenaSceneTest, WeakPointsAreNumberedFromTheFirstOfEachFightAndTheOpponentAimsAtThePlayersOnceSeen) {
    // The empty ship would fall before the first weak points show.
    runDownTo(scene().timeLeft().value_or(0) - 6);
    const battle::Actor* marker = nullptr;
    // Looks for the first weak point on the player's own side. A place in the layer may be empty,
    // hence the check before each use.
    for (const auto& unit : scene().map().layer(battle::Layer::summonbullet)) {
        if (unit && unit->rowType() == 9 && unit->camp == battle::Camp::own) marker = unit.get();
        if (marker) break;
    }
    ASSERT_NE(marker, nullptr);
    EXPECT_GE(scene().map().foibleNo(), battle::PvpStage::kFirstWeakPoint);
    // The marker is a bare pointer into the layer, so the unit must still be there when its
    // position is read below.
    rig.advance(1.5);
    ASSERT_TRUE(other().shoot.has_value());
    // The aim is the marker's exact position, not merely somewhere near it.
    EXPECT_EQ(*other().shoot, marker->position());
}

/// The number that a ladder row draws in digit pictures.
std::string rankShown(const Node& row) {
    std::string digits;
    const Node* group = row.find("rowRank");
    // A row without the group yields no digits, and the caller's comparison then fails on an empty
    // string instead of crashing here.
    for (const Node* picture : group ? group->children() : std::vector<Node*>{}) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            const Sprite probe(std::string("data/endless/ranking_") + digit + ".png");
            // Compares the pictures themselves, not their paths, which rests on two sprites of one
            // file giving the same picture. The digits are added in the order of the children, so
            // that order must be the reading order.
            if (dynamic_cast<const Sprite&>(*picture).picture() == probe.picture()) digits += digit;
        }
    }
    return digits;
}

// A friend ranking that holds the player below the rank he wins: his row rises past the one that held it.
TEST(ArenaRankSwap, AFriendRankingRowBelowTheNewRankRisesPastTheRowThatHeldIt) {
    Rig rig;
    Journey journey{rig};
    journey.play(R"(admin skip-tutorial
        admin unlock-all
        login 周公瑾
        until scene MainScene
        drag 900 300 100 300
        wait 3
        tap 800 120
        until scene UnparalleledReadyScene)");
    User& user = rig.app().editUser();
    const int before = user.arenaData->myRank;
    const ArenaPlayer& above = user.arenaData->playerInfo.front();
    // Copied out now, because it is compared with the rows after the fight has changed the ladder.
    const int theirs = above.rank;
    // With a gap of one, the displaced player's new rank, theirs + 1, would equal the player's old
    // one, and the test could not tell a step down from an exchange of ranks.
    ASSERT_GT(before - theirs, 1) << "a card further up than the next place";
    // Both players enter the friend ranking with the ranks they hold before the fight, so the
    // player's row starts below the one it has to pass.
    user.pvpFriend[user.userID] = {user.userID, user.pic, user.lv, before, user.name, user.power};
    user.pvpFriend[above.roleId] = above;
    journey.play("tap card#1/challenge \n until scene PvpStageScene \n wait 3");
    auto& fight = dynamic_cast<PvpStageScene&>(rig.app().scene());
    battle::OtherMother& other = *fight.map().otherMother;
    other.onDamage(other.hp + 1, other.shapeCenter(), battle::HullDamage::hp);
    journey.play("until node pvpResult");
    // The time the clock ran, in whole seconds.
    const int ran = static_cast<int>(100 - fight.timeLeft().value());
    ASSERT_GE(ran, 1);
    EXPECT_EQ(dynamic_cast<const Label&>(*fight.find("elapsed")).text(), fmt::format("战斗用时  0:{:02}", ran));
    journey.play("tap tapToContinue \n until node rankSwap");
    const Node& swap = *rig.app().scene().find("rankSwap");
    // The rows cross at once, in 0.2 s.
    rig.advance(0.25);
    // The quarter second just outlasts the crossing, so both rows stand at their final places, 100
    // apart and the player's on top.
    EXPECT_DOUBLE_EQ(swap.find("ownRow")->position().y, screen::center.y + 110);
    EXPECT_DOUBLE_EQ(swap.find("displacedRow")->position().y, screen::center.y + 10);
    journey.play("wait 1");
    EXPECT_EQ(rankShown(*swap.find("ownRow")), std::to_string(theirs));
    // The beaten player moves down by one place and does not take over the winner's old rank.
    EXPECT_EQ(rankShown(*swap.find("displacedRow")), std::to_string(theirs + 1));
    // Its button leads to the city.
    journey.play("tap rankOk \n until scene MainScene");
}

/// Keeps what an expedition fight reports, which the expedition's own route sends to the server.
class RecordingRoute final : public DuelRoute {
public:
    explicit RecordingRoute(std::vector<DuelResult>& reports) : reports_(reports) {}
    void report(PvpStageScene&, DuelResult result) override { reports_.push_back(result); }
    // Does nothing, so the scene stays up after its popup is tapped and can still be looked at.
    void back(PvpStageScene&) override {}
    bool paysRewards() const override { return false; }

private:
    std::vector<DuelResult>& reports_;
};

/// The eighth expedition stage against the player's own lineup, with a route that records.
class ExpeditionFightTest : public testing::Test {
protected:
    ExpeditionFightTest() { journey.play("admin skip-tutorial \n login 黄忠 \n until scene MainScene"); }

    /// The stage that the server names, which may be one that the content lacks.
    void enter(int battleIndex) {
        // The opponent and the stage must be on the record before the scene is entered. The
        // opponent is made from a snapshot of the player's own lineup.
        User& user = app.editUser();
        user.pvpPlayerData = PublicMethod::opponentOf(app.db(), PublicMethod::snapshotOf(user, app.db()));
        user.expedition = ExpeditionState{.battleIndex = battleIndex};
        app.enterScene([this](MyApp& app) {
            return std::make_unique<PvpStageScene>(app, DuelMode::expedition,
                                                   std::make_unique<RecordingRoute>(reports));
        });
        journey.play("until scene PvpStageScene:expedition \n wait 1");
    }

    PvpStageScene& scene() { return dynamic_cast<PvpStageScene&>(app.scene()); }

    // Declared before the rig, so it is destroyed after it: the route inside the scene keeps a
    // reference to this list.
    std::vector<DuelResult> reports;
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// Giving up must report one loss, and a later decision must not add a second report.
TEST_F(ExpeditionFightTest, ItIsShipAgainstShipOnTheStagesFieldAndGivingUpFromThePauseIsOneLoss) {
    enter(8);
    EXPECT_TRUE(app.user().isExpedition);
    EXPECT_EQ(scene().map().bgName(), "map06");
    EXPECT_EQ(scene().map().pvp().arenaEvent, nullptr) << "no neutral monsters, no weak points";
    // Much longer than the arena's 100 seconds, even after the second that enter() waits.
    EXPECT_GT(scene().timeLeft().value_or(0), 238);
    journey.play("tap pause \n until node pausePanel");
    EXPECT_EQ(scene().find("pausePanel")->parent()->z(), 99999) << "over everything the fight puts up";
    const Vec2 quit = ScreenReader::placeOf(*scene().find("quit"));
    engine().touch(TouchPhase::began, quit, 0);
    rig.step();
    engine().touch(TouchPhase::ended, quit, 0);
    // The quit removes the panel and its layer at once.
    rig.step();
    EXPECT_FALSE(scene().find("pausePanel"));
    journey.play("wait 1");
    EXPECT_EQ(reports, std::vector<DuelResult>{DuelResult::loss});
    EXPECT_TRUE(scene().map().isPaused());
    // The loss has been reported by now; this win must not reach the route.
    scene().decide(DuelResult::win);
    rig.advance(2);
    EXPECT_EQ(reports.size(), 1u);
    // Leaving the scene has to take the expedition mark off the record again.
    app.enterScene("MainScene");
    journey.play("until scene MainScene");
    EXPECT_FALSE(app.user().isExpedition) << "a later battle is no expedition fight";
}

TEST_F(ExpeditionFightTest, ItPausesAndResumesTwiceAfterACountdownAndAGuardFallingAsTheClockRunsOutIsBeaten) {
    enter(8);
    const std::string stop = app.db().musicData->path("stage", "stop");
    // The stop sound is counted from here, so a pause tap that played it would raise the number.
    const int stops = engine().audio().timesPlayed(stop);
    for (int round = 0; round < 2; ++round) {
        journey.play("tap pause \n until node pausePanel \n expect node quit \n tap continue \n expect node count");
        EXPECT_EQ(engine().audio().timesPlayed(stop), stops) << "the pause button itself is silent";
        EXPECT_TRUE(scene().map().isPaused()) << "the countdown runs first";
        // Just over the three seconds of the countdown.
        rig.advance(3.1);
        EXPECT_FALSE(scene().map().isPaused()) << round;
        journey.play("expect node pause");
    }
    battle::OtherMother& guard = *scene().map().otherMother;
    battle::Mother& own = *scene().map().mother;
    // The same run down as in the arena tests, with equal hulls, but it stops half a second before
    // the end, less than the fade and the clock need together.
    while (scene().timeLeft().value_or(0) > 0.5 && !scene().result()) {
        own.hp = own.maxhp = guard.hp = guard.maxhp = 1e9;
        rig.step();
    }
    ASSERT_FALSE(scene().result());
    guard.onDamage(2e9, guard.shapeCenter(), battle::HullDamage::hp);
    EXPECT_FALSE(scene().result()) << "the fall decides once the fade is over";
    // Long enough for both the fade and the clock to end, so the test covers the case where they
    // meet.
    rig.advance(1);
    EXPECT_EQ(scene().result(), DuelResult::win) << "a spent guard has not held out when the clock runs out";
    EXPECT_EQ(scene().timeLeft(), 0.0);
}

TEST_F(ExpeditionFightTest, AGuardWhoHoldsOutWinsWhateverTheHullsAndAnUnknownStageIsTheFirst) {
    // The content has no such stage, so the fight falls back to the first one and its field.
    enter(99);
    EXPECT_EQ(scene().map().bgName(), "map04");
    battle::Mother& own = *scene().map().mother;
    battle::OtherMother& guard = *scene().map().otherMother;
    while (!scene().result()) {
        // The player's hull is twice the guard's. By the arena's rule that would be a win, so the
        // loss below can only come from the guard holding out.
        own.hp = own.maxhp = 2e9;
        guard.hp = guard.maxhp = 1e9;
        rig.step();
    }
    EXPECT_EQ(scene().result(), DuelResult::loss);
    rig.advance(2);
    EXPECT_EQ(reports, std::vector<DuelResult>{DuelResult::loss});
}

TEST_F(ExpeditionFightTest, AWinsPopupGoesAsTheWayBackIsAskedForAndALossesStays) {
    for (const auto& [result, stays] : {std::pair{DuelResult::win, false}, std::pair{DuelResult::loss, true}}) {
        // Each round enters a fight of its own, as a decided scene takes no second result.
        enter(8);
        scene().decide(result);
        rig.advance(2);
        // Called by hand, because the recording route sends nothing and so no reply comes to open
        // the popup.
        scene().settle(result, 0, 0);
        journey.play("until node pvpResult \n tap tapToContinue");
        // The win's popup is hidden, not removed, which is why it can still be found here.
        EXPECT_EQ(scene().find("pvpResult")->visible(), stays) << static_cast<int>(result);
    }
}

}  // namespace
}  // namespace ms
