#include <gmock/gmock.h>

#include "app/battle/TestSetting.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/stage/Stage.h"
#include "app/core/MyApp.h"
#include "app/db/ModeRows.h"
#include "app/net/messages/Diamonds.h"
#include "app/net/messages/System.h"
#include "app/rules/FunctionGates.h"
#include "app/scenes/city/MainScene.h"
#include "app/scenes/devtools/SuperScene.h"
#include "app/scenes/devtools/TestStageScene.h"
#include "app/scenes/devtools/TestStarBoard.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/TextBox.h"

namespace ms {
namespace {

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
    dynamic_cast<MainScene&>(rig.app().scene()).supervisor();
    journey.play("until scene SuperScene \n tap command \n type set gold 5;;set diamond 7; \n tap send");
    journey.play("until user diamond = 7 \n until user money = 5");
    EXPECT_EQ(dynamic_cast<const TextBox*>(rig.app().scene().find("command"))->text(), "set gold 5;;set diamond 7;")
        << "the box keeps its text";
}

/// The test menu, reached by a player who has logged in.
class TestBattleTest : public testing::Test {
protected:
    TestBattleTest() { journey.play("admin skip-tutorial \n login 左慈 \n until scene MainScene \n open TestScene"); }

    /// Starts the battle and closes its opening dialogue.
    void startBattle(const std::string& beforeDialogue = "") {
        journey.play("tap start \n until scene StageScene");
        journey.play(beforeDialogue);
        journey.play("until node drama");
        for (int tap = 0; tap < 8 && app.scene().find("drama"); ++tap) journey.play("tap 640 360");
        journey.play("until no node drama");
    }

    TestStageScene& scene() { return dynamic_cast<TestStageScene&>(app.scene()); }
    battle::Stage& map() { return scene().map(); }
    void receive(const msg::OperateResult& result) { scene().onRecv(Message(result)); }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(TestBattleTest, TheMonsterOverlayIsDrawnOnlyWhileItsSwitchIsOn) {
    const auto overlays = [this] {
        int shown = 0;
        int monsters = 0;
        for (const Handle<battle::Actor>& monster : map().layer(battle::Layer::monster)) {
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
    startBattle("until node doubleDrop \n tap close \n until no node doubleDrop");
    rig.advance(6);
    const int wave = map().waves().currIndex;
    map().restoreTally({.money = 1234, .killed = 7});
    map().containerKill[99].count = 3;
    const double clock = map().waves().clock;
    Handle<battle::Stage> fallen = map();
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);

    rig.advance(2.8);
    EXPECT_EQ(app.scene().find("reviveOffer"), nullptr);
    EXPECT_GT(map().waves().clock, clock + 2) << "the battlefield keeps moving meanwhile";
    journey.play("until node reviveOffer \n tap revive \n until no node reviveOffer \n until user diamond < 500");
    rig.advance(1);

    EXPECT_FALSE(fallen) << "a new battlefield";
    EXPECT_EQ(map().waves().currIndex, wave) << "the wave in which the ship fell, from its beginning";
    EXPECT_DOUBLE_EQ(map().tally().money, 1234);
    EXPECT_EQ(map().tally().killed, 7);
    EXPECT_TRUE(map().containerKill.empty()) << "the new battlefield's counters by kind start empty";
    ASSERT_TRUE(map().mother);
    EXPECT_DOUBLE_EQ(map().mother->hp, map().mother->maxhp);
    EXPECT_TRUE(scene().running());
    EXPECT_NE(app.scene().find("waveBar"), nullptr);
}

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
    receive({.wMsgID = MsgID::USE_DIAMOND, .byType = 0, .dwParam = static_cast<int>(DiamondUse::doubleDrop)});
    EXPECT_TRUE(map().modes().drop2x) << "the offer is not awaited, and nothing undoes it";

    receive({.wMsgID = MsgID::USE_DIAMOND, .byType = 0, .dwParam = static_cast<int>(DiamondUse::revive)});
    journey.play("until scene TestScene");
}

TEST_F(TestBattleTest, AReviveThatIsNeverAnsweredLeavesThePausedBattleToItsPausePanel) {
    journey.play("admin set diamond 500 \n until user diamond = 500");
    startBattle("until node doubleDrop \n tap close \n until no node doubleDrop");
    rig.advance(2);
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
    app.editUser().newbie = 0;
    map().mother->onDamage(1e12, {}, battle::HullDamage::hp);
    journey.play("until scene TestScene");
    EXPECT_NE(app.user().newbie, 0) << "the step is worked out from the saved progress";
}

TEST_F(TestBattleTest, AnOutcomeDuringTheRushEndsTheBattleOnlyThreeSecondsAfterIt) {
    app.editUser().functionOpen[static_cast<int>(Feature::sparta)] = {.state = true, .isEnter = true};
    startBattle();
    ASSERT_NE(map().rush().SpartaData, nullptr);
    const db::Sparta& rush = *map().rush().SpartaData;
    scene().updateEnergy(rush.acceptCond, Vec2{800, 400});
    rig.advance(2);
    journey.play("tap spartaHead");
    rig.advance(3);
    ASSERT_EQ(map().rush().isPatternType, 1);

    map().settle(0);
    int frames = 0;
    for (; map().rush().isPatternType && frames < (rush.taskTime + 2) * 30; ++frames) rig.step();
    EXPECT_EQ(map().rush().isPatternType, 0);
    EXPECT_GT(frames, 3 * 30) << "the rush outlasts the delay it holds";
    rig.advance(2.5);
    EXPECT_EQ(app.currname(), TestStageScene::kName);
    journey.play("wait 1 \n until scene TestScene");
}

TEST_F(TestBattleTest, WithoutDiamondsNothingPaidIsOfferedAndTheRamStaysShut) {
    startBattle();
    EXPECT_EQ(app.scene().find("doubleDrop"), nullptr);
    const auto* ram = dynamic_cast<const Control*>(app.scene().find("ram"));
    ASSERT_NE(ram, nullptr);
    EXPECT_TRUE(ram->visible()) << "the test player has passed the ram's lesson";
    EXPECT_FALSE(ram->enabled());
    ProgressTimer& shade = *scene().display.crashCd;
    EXPECT_EQ(shade.percentage(), 100);
    const std::size_t before = shade.children().size();
    scene().refreshCrash();
    EXPECT_EQ(shade.children().size(), before) << "no flash for a ram that cannot be paid";
}

TEST_F(TestBattleTest, AStageWonWithoutAStarEndsAsALoss) {
    startBattle();
    ASSERT_NE(scene().stars(), nullptr);
    EXPECT_EQ(scene().stars()->count(), 0);
    map().settle(1);
    journey.play("wait 3.5 \n until scene TestScene");
}

}  // namespace
}  // namespace ms
