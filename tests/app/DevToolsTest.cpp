/*
 * Drives the developer tools through the real app: the command console, then the test menu and the
 * battles it starts. A Journey plays scripted taps and waits, while the tests also reach into the
 * scene and its battlefield to force damage, outcomes and server answers. The fixture logs in and
 * opens the menu; from there a test prepares the user, starts the battle and closes its dialogue,
 * in that order, because offers and the rush depend on the user's state at the start. A revive
 * builds a new battlefield, so stage and scene are looked up afresh instead of being kept.
 */
#include <gmock/gmock.h>

#include "app/battle/TestSetting.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/stage/Stage.h"
#include "app/core/MyApp.h"
#include "app/db/ModeRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/TextRows.h"
#include "app/net/messages/Diamonds.h"
#include "app/net/messages/System.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/TutorialProgress.h"
#include "app/scenes/city/MainScene.h"
#include "app/scenes/devtools/SuperScene.h"
#include "app/scenes/devtools/TestRecord.h"
#include "app/scenes/devtools/TestStageScene.h"
#include "app/scenes/devtools/TestStarBoard.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/TextBox.h"

namespace ms {
namespace {

// Nothing is trimmed: a piece made only of blanks is not empty and stays a command, and blanks
// around a command are kept.
TEST(ConsoleCommandsTest, CutsAtEverySeparatorAndDropsOnlyTheEmptyPieces) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"set gold 5", {"set gold 5"}},
        {"set gold 5;grant exp 10", {"set gold 5", "grant exp 10"}},
        {";;set gold 5;;grant exp 10;", {"set gold 5", "grant exp 10"}},
        {" set gold 5 ;   ", {" set gold 5 ", "   "}},
        {";", {}},
        {"", {}},
    };
    for (const auto& [line, commands] : cases) EXPECT_EQ(consoleCommands(line), commands) << '"' << line << '"';
}

TEST(ConsoleTest, TheCitysSupervisorOpensTheConsoleWhichSendsEachCommandAsItIs) {
    Rig rig;
    Journey journey{rig};
    journey.play("admin skip-tutorial \n login 左慈 \n until scene MainScene");
    // The cast to a reference throws if another scene is current, so a failed login stops the test
    // here.
    dynamic_cast<MainScene&>(rig.app().scene()).supervisor();
    journey.play("until scene SuperScene \n tap command \n type set gold 5;;set diamond 7; \n tap send");
    // The doubled and the trailing semicolon must yield no command of their own; the two real ones
    // are seen to arrive by their effect on the user.
    journey.play("until user diamond = 7 \n until user money = 5");
    EXPECT_EQ(dynamic_cast<const TextBox*>(rig.app().scene().find("command"))->text(), "set gold 5;;set diamond 7;")
        << "the box keeps its text";
}

/// The test menu, reached by a player who has logged in.
class TestBattleTest : public testing::Test {
protected:
    // The members below are built before this body runs, in the order rig, journey, app. Keep that
    // order, since the later two are made from the rig.
    TestBattleTest() { journey.play("admin skip-tutorial \n login 左慈 \n until scene MainScene \n open TestScene"); }

    /// Starts the battle and closes its opening dialogue.
    void startBattle(const std::string& beforeDialogue = "") {
        journey.play("tap start \n until scene StageScene");
        journey.play(beforeDialogue);
        journey.play("until node drama");
        // The number of lines in the dialogue is not fixed here, so it is tapped until it goes, at
        // most 8 times. The wait below then fails the test if it is still open.
        for (int tap = 0; tap < 8 && app.scene().find("drama"); ++tap) journey.play("tap 640 360");
        journey.play("until no node drama");
    }

    /// Clears the stage that opens the rush, which the test record has not cleared.
    void openRush() {
        // One star on the stage named by the condition row is enough. Call this before
        // startBattle: the battlefield has its rush data, or null, once the battle has begun.
        for (const db::OpenFunctionCond& row : app.db().openFunctionCond)
            if (row.type == static_cast<int>(Feature::sparta))
                app.editUser().task[row.task] = {.id = row.task, .star = {true, false, false}};
    }

    // Looks up the current scene at each call, because quitting a battle and starting another
    // replaces it. The cast throws outside the test stage.
    TestStageScene& scene() { return dynamic_cast<TestStageScene&>(app.scene()); }
    battle::Stage& map() { return scene().map(); }
    // Hands a server answer straight to the scene, so a test can send a refusal without the server
    // having been asked.
    void receive(const msg::OperateResult& result) { scene().onRecv(Message(result)); }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// The test player comes from the content record: his stage, his lineup of roster places and his closed slots.
TEST_F(TestBattleTest, TheTestPlayerIsTheContentRecord) {
    const User user = testRecord(app.db());
    EXPECT_EQ(user.taskID, 10000010);
    ASSERT_EQ(user.heros.size(), 3u);
    EXPECT_EQ(user.heros.at(1).id, "guanyu_101_1");
    EXPECT_EQ(user.heros.at(1).skills.back().skillLv, 5);
    // The seats hold keys of the heros map, which count from 1. In the locks below, true means
    // closed.
    EXPECT_EQ(std::tuple(user.teams[Seat::mainGeneral], user.teams[Seat::control], user.teams[Seat::repair]),
              std::tuple(1, 2, 3));
    const UnitLocks& locks = user.position.at("mother_01");
    EXPECT_FALSE(locks[Station::machineGun] || locks[Station::missile]);
    EXPECT_TRUE(locks[Station::repair]);
    EXPECT_EQ(user.bases.at("mother_01")[PartKind::hull].lv, 41);
    EXPECT_EQ(user.volume.bgm, 70);
}

TEST_F(TestBattleTest, TheMonsterOverlayIsDrawnOnlyWhileItsSwitchIsOn) {
    const auto overlays = [this] {
        int shown = 0;
        int monsters = 0;
        for (const Handle<battle::Actor>& monster : map().layer(battle::Layer::monster)) {
            // A handle turns false when its monster is gone, so dead ones count on neither side.
            if (!monster) continue;
            ++monsters;
            shown += monster->hasTestMode() ? 1 : 0;
        }
        return std::pair{monsters, shown};
    };
    journey.play("tap 怪物数据");
    startBattle();
    rig.advance(4);
    const auto [monsters, shown] = overlays();
    // Without a monster on the field, the comparison below would pass as 0 equal to 0.
    ASSERT_GT(monsters, 0);
    EXPECT_EQ(shown, monsters);

    journey.play("tap pause \n until node pausePanel \n tap quit \n until scene TestScene");
    EXPECT_FALSE(testFlag(&TestSetting::monsterShowData)) << "every visit starts with the switches off";
    startBattle();
    rig.advance(4);
    EXPECT_EQ(overlays().second, 0);
}

TEST_F(TestBattleTest, TheBattleRunsOnForThreeSecondsAfterTheShipFallsAndTheReviveRestartsItsWave) {
    journey.play("admin set diamond 500 \n until user diamond = 500");
    // The offer of double drops is closed unbought, so the 500 diamonds are still whole and the
    // later fall below 500 can come only from the revive.
    startBattle("until node doubleDrop \n tap close \n until no node doubleDrop");
    rig.advance(6);
    const int wave = map().waves().currIndex;
    // Sets figures that play would hardly reach by chance. The tally must cross over to the new
    // battlefield, while the container counter for 99 must not.
    map().restoreTally({.money = 1234, .killed = 7});
    map().watchContainerKills(99);
    map().containerKillCount(99);
    const double clock = map().waves().clock;
    // The handle watches the old battlefield: it turns false once that one is destroyed, which
    // shows that the revive built a new one.
    Handle<battle::Stage> fallen = map();
    // The damage is far above any hull's strength, so a single hit brings the ship down.
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);

    // Stops just short of the three seconds: the offer must not be there yet, though the wave
    // clock has gone on by more than 2.
    rig.advance(2.8);
    EXPECT_EQ(app.scene().find("reviveOffer"), nullptr);
    EXPECT_GT(map().waves().clock, clock + 2) << "the battlefield keeps moving meanwhile";
    journey.play("until node reviveOffer");
    EXPECT_NE(app.scene().find("repairTitle"), nullptr) << "the offer's title is the repair picture";
    journey.play("tap revive \n until no node reviveOffer \n until user diamond < 500");
    rig.advance(1);

    EXPECT_FALSE(fallen) << "a new battlefield";
    EXPECT_EQ(map().waves().currIndex, wave) << "the wave in which the ship fell, from its beginning";
    EXPECT_DOUBLE_EQ(map().tally().money, 1234);
    EXPECT_EQ(map().tally().killed, 7);
    EXPECT_TRUE(map().containerKill().empty()) << "the new battlefield's counters by kind start empty";
    ASSERT_TRUE(map().mother);
    EXPECT_DOUBLE_EQ(map().mother->hp, map().mother->maxhp);
    EXPECT_TRUE(scene().running());
    EXPECT_NE(app.scene().find("waveBar"), nullptr);
}

// The purchase belongs to the battle and not to one battlefield, so it has to be carried over when
// the revive rebuilds the stage.
TEST_F(TestBattleTest, BoughtDoubleDropsLastThroughARevive) {
    journey.play("admin set diamond 500 \n until user diamond = 500");
    startBattle("until node doubleDrop \n tap buyDouble \n until no node doubleDrop");
    rig.advance(2);
    Handle<battle::Stage> fallen = map();
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    journey.play("until node reviveOffer \n tap revive \n until no node reviveOffer \n wait 1");
    ASSERT_FALSE(fallen);
    EXPECT_TRUE(map().modes().drop2x) << "the rebuilt battlefield still doubles the coins";
}

TEST_F(TestBattleTest, ARefusedDoubleDropStaysOnAndARefusedReviveLosesTheBattle) {
    journey.play("admin set diamond 500 \n until user diamond = 500");
    startBattle("until node doubleDrop \n tap buyDouble \n until no node doubleDrop");
    ASSERT_TRUE(map().modes().drop2x);
    // A byType of 0 is a refusal, and dwParam names the purchase it answers. For the double drop
    // it changes nothing; for the revive below it ends the battle, even though the ship still
    // stands and no revive was asked for.
    receive({.wMsgID = MsgID::USE_DIAMOND, .byType = 0, .dwParam = static_cast<int>(DiamondUse::doubleDrop)});
    EXPECT_TRUE(map().modes().drop2x) << "the offer is not awaited, and nothing undoes it";

    receive({.wMsgID = MsgID::USE_DIAMOND, .byType = 0, .dwParam = static_cast<int>(DiamondUse::revive)});
    journey.play("until scene TestScene");
}

TEST_F(TestBattleTest, AReviveThatIsNeverAnsweredLeavesThePausedBattleToItsPausePanel) {
    journey.play("admin set diamond 500 \n until user diamond = 500");
    startBattle("until node doubleDrop \n tap close \n until no node doubleDrop");
    rig.advance(2);
    // The server falls silent only now, after the login and the diamonds it had to answer for. The
    // revive request then stays open, the battle stays paused, and the pause button is the way
    // out.
    journey.play("server silent");
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    journey.play("until node reviveOffer \n tap revive \n until no node reviveOffer");
    rig.advance(31);
    EXPECT_EQ(app.currname(), TestStageScene::kName) << "no answer ends nothing";
    EXPECT_FALSE(scene().running());
    journey.play("tap pause \n until node pausePanel \n tap quit \n until scene TestScene");
}

TEST_F(TestBattleTest, ALossWorksOutTheTutorialStepAgain) {
    startBattle();
    // Zero is a marker: the loss must overwrite it with a step worked out from the progress. With
    // no diamonds set, no revive is offered and the battle returns to the menu by itself.
    app.editUser().newbie = 0;
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    journey.play("until scene TestScene");
    EXPECT_NE(app.user().newbie, 0) << "the step is worked out from the saved progress";
}

TEST_F(TestBattleTest, AnOutcomeDuringTheRushEndsTheBattleOnlyThreeSecondsAfterIt) {
    openRush();
    startBattle();
    ASSERT_NE(map().rush().SpartaData, nullptr);
    const db::Sparta& rush = *map().rush().SpartaData;
    // Gives the full energy the rush asks for in one go, which brings up the head to tap. The
    // waits let the head arrive and the rush begin.
    scene().updateEnergy(rush.acceptCond, Vec2{800, 400});
    rig.advance(2);
    journey.play("tap spartaHead");
    rig.advance(3);
    ASSERT_EQ(map().rush().isPatternType, 1);

    map().settle(0);
    int frames = 0;
    // Counts 30 steps to a second and gives up two seconds after the rush should end: a taskTime
    // of 10 allows (10 + 2) * 30 = 360 steps. The count must pass 90, or the rush could have been
    // cut off by the outcome's own three seconds.
    for (; map().rush().isPatternType && frames < (rush.taskTime + 2) * 30; ++frames) rig.step();
    EXPECT_EQ(map().rush().isPatternType, 0);
    EXPECT_GT(frames, 3 * 30) << "the rush outlasts the delay it holds";
    // The three seconds start when the rush ends and not at settle, so the stage is still shown
    // 2.5 seconds later.
    rig.advance(2.5);
    EXPECT_EQ(app.currname(), TestStageScene::kName);
    journey.play("wait 1 \n until scene TestScene");
}

TEST_F(TestBattleTest, OnlyTheRushsOwnConditionOpensIt) {
    // The feature's own flag says open, but the rush data stay null: only the cleared stage
    // counts. The second battle is needed because the first was started without it.
    app.editUser().functionOpen[static_cast<int>(Feature::sparta)] = {.state = true, .isEnter = true};
    startBattle();
    EXPECT_EQ(map().rush().SpartaData, nullptr) << "a feature opened by other means";
    EXPECT_EQ(app.scene().find("spartaHead"), nullptr);

    journey.play("tap pause \n until node pausePanel \n tap quit \n until scene TestScene");
    openRush();
    startBattle();
    EXPECT_NE(map().rush().SpartaData, nullptr);
}

// Nothing refuses a pause or a resume here: a second pause still shows its panel, and a resume with nothing paused
// still brings the pause button back.
TEST_F(TestBattleTest, NeitherASecondPauseNorAnIdleResumeIsRefused) {
    openRush();
    startBattle();
    // The first pause stops the battle, and the second must still bring its panel although nothing
    // is running.
    scene().pause(2);
    EXPECT_FALSE(scene().running());
    scene().pause(0);
    EXPECT_NE(app.scene().find("pausePanel"), nullptr);
    // Play does not go on at the tap but after a delay, so the wait has to outlast it.
    journey.play("tap continue \n wait 3.5");
    ASSERT_TRUE(scene().running());

    scene().updateEnergy(map().rush().SpartaData->acceptCond, Vec2{800, 400});
    rig.advance(2);
    journey.play("tap spartaHead");
    rig.advance(3);
    ASSERT_EQ(map().rush().isPatternType, 1);
    // The hidden button stays in the tree, so the same node can be asked again after the resume.
    const Node* button = app.scene().find("pause");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->visible()) << "the rush hides it";
    scene().resume();
    EXPECT_TRUE(button->visible());
    EXPECT_TRUE(scene().running());
}

TEST_F(TestBattleTest, AFallenBossWinsEvenABattleAlreadyLost) {
    startBattle();
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    // A clear of 0 is a loss and 1 a win. The fall of the ship has already written the loss, and
    // the boss's death replaces it by the time dramaShow has run.
    ASSERT_EQ(map().outcome().clear, 0);
    map().bossDied();
    app.editUser().isDrama = true;
    scene().dramaShow();
    EXPECT_EQ(map().outcome().clear, 1);
}

// A step replaces an overlay still shown, and a step that holds the battle ends with its touch: the next step due
// at the same wave is not offered.
TEST_F(TestBattleTest, TheTutorialNeitherWaitsForAShownStepNorOffersAnotherAfterATouch) {
    startBattle();
    const int wave = map().waves().timeIndex;
    constexpr std::array kSteps{3, 4, 5};
    // The content's battle steps are the first battle's: three of them are moved to this wave, and the shared tables
    // given back.
    struct Moved {
        db::NewbieStep& step;
        std::optional<db::StageWave> was;
        // Gives the condition back on leaving the test, also when an ASSERT returns early;
        // otherwise later tests would find the steps moved.
        ~Moved() { step.trigger_Conditions = was; }
    };
    // Held by pointer, because a growing vector of plain Moved objects would destroy its old
    // copies and so give the conditions back too soon.
    std::vector<std::unique_ptr<Moved>> moved;
    for (const int code : kSteps) {
        auto& step = const_cast<db::NewbieStep&>(*PublicMethod::findNewbieStep(app.db(), code));
        // The old condition is copied here, before the line below overwrites it.
        moved.push_back(std::make_unique<Moved>(step, step.trigger_Conditions));
        ASSERT_NE(step.trigger_type, db::NewbieTrigger::runningBattle);
        step.trigger_Conditions = db::StageWave{.stageId = app.user().taskID, .wave = wave};
    }
    app.editUser().newbie = kSteps[0];
    scene().newbieShow();
    rig.advance(1);
    const Handle<TutorialOverlay> first = scene().newbieNode;
    ASSERT_TRUE(first);
    EXPECT_FALSE(scene().running());

    // All three steps are due at this wave, so the second call replaces the overlay of step 3 with
    // that of step 4. The touch then moves the user to step 5 without showing it, although its
    // condition holds.
    scene().newbieShow();
    rig.advance(1);
    EXPECT_FALSE(first) << "replaced";
    EXPECT_EQ(app.user().newbie, kSteps[1]);
    ASSERT_TRUE(scene().newbieNode);

    journey.play("tap newbie/hole \n wait 1");
    EXPECT_EQ(app.user().newbie, kSteps[2]);
    EXPECT_FALSE(scene().newbieNode) << "the next step waits for the next wave's hook";
}

TEST_F(TestBattleTest, WithoutDiamondsNothingPaidIsOfferedAndTheRamStaysShut) {
    startBattle();
    EXPECT_EQ(app.scene().find("doubleDrop"), nullptr);
    const auto* ram = dynamic_cast<const Control*>(app.scene().find("ram"));
    ASSERT_NE(ram, nullptr);
    EXPECT_TRUE(ram->visible()) << "the test player has passed the ram's lesson";
    EXPECT_FALSE(ram->enabled());
    // A shade at 100 covers the whole button. A flash would be a new child of it, so an unchanged
    // child count after the refresh means that none was added.
    ProgressTimer& shade = *scene().display.crashCd;
    EXPECT_EQ(shade.percentage(), 100);
    const std::size_t before = shade.children().size();
    scene().refreshCrash();
    EXPECT_EQ(shade.children().size(), before) << "no flash for a ram that cannot be paid";
}

// The conditions read in grey. A met one lets its ring shrink away, and only a beat later does its text turn light grey
// and its badge pop in.
TEST_F(TestBattleTest, AMetStarShowsItselfOnlyAfterItsRingHasShrunk) {
    startBattle();
    const auto& row = static_cast<const db::Stage&>(*map().data());
    std::optional<int> forced;
    // Takes the first star that can be met by counting and feeds its counter to exactly the number
    // wanted. Kills go in through the tally, the other two kinds one kill at a time. A star for a
    // single kill is passed over.
    for (int i = 0; i < 3 && !forced; ++i) {
        const db::StarCondition& star = row.stars[static_cast<std::size_t>(i)];
        if (const auto* kills = std::get_if<db::star::Kills>(&star); kills && kills->count > 1) {
            map().restoreTally({.killed = kills->count});
            forced = i;
        } else if (const auto* element = std::get_if<db::star::ElementKills>(&star)) {
            for (int kill = 0; kill < element->count; ++kill) map().containerKillCount(element->killId);
            forced = i;
        } else if (const auto* general = std::get_if<db::star::GeneralKills>(&star)) {
            for (int kill = 0; kill < general->count; ++kill) map().killCount(general->generalType);
            forced = i;
        }
    }
    ASSERT_TRUE(forced) << "the test stage has a counted star";
    // Widgets are named from 1, so the star at index 1 is star2.
    const Node& widget = *scene().find(fmt::format("star{}", *forced + 1).c_str());
    const auto text = [&widget] {
        for (const Node* child : widget.children())
            if (const auto* label = dynamic_cast<const Label*>(child)) return label->style().color;
        return Color{};
    };
    // Searches the children at each call, because the badge is added only once the star is met.
    // Its picture's path tells it from the widget's other sprites.
    const auto badge = [&widget]() -> const Node* {
        for (const Node* child : widget.children())
            if (const auto* sprite = dynamic_cast<const Sprite*>(child);
                sprite && sprite->picture() && sprite->picture()->path == "data/stage/starComplete.png")
                return sprite;
        return nullptr;
    };
    EXPECT_EQ(text(), (Color{128, 128, 128}));
    journey.play("wait 0.1");
    ASSERT_NE(badge(), nullptr) << "met";
    EXPECT_EQ(text(), (Color{128, 128, 128})) << "the ring is still shrinking";
    // The badge is already there after 0.1 seconds but has no size. By 0.7 seconds it stands at
    // full scale and the text has changed.
    EXPECT_DOUBLE_EQ(badge()->scale().x, 0);
    journey.play("wait 0.6");
    EXPECT_EQ(text(), (Color{211, 211, 211}));
    EXPECT_DOUBLE_EQ(badge()->scale().x, 1);
}

TEST_F(TestBattleTest, AStageWonWithoutAStarEndsAsALoss) {
    startBattle();
    ASSERT_NE(scene().stars(), nullptr);
    EXPECT_EQ(scene().stars()->count(), 0);
    // The battle is settled as a win with a star count of 0. What can be seen from outside is the
    // return to the menu after the delay, with no tap needed.
    map().settle(1);
    journey.play("wait 3.5 \n until scene TestScene");
}

}  // namespace
}  // namespace ms
