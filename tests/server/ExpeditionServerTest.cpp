/*
 * Tests the expedition, a chain of stages that each go through the same steps: enter the fight,
 * report its result, open the chest, move on to the next stage. The server keeps the current
 * stage, whether its guard is beaten and how many resets were used, and hands them out as an
 * ExpeditionState. The tests try the steps out of order as well, and jump along the chain with the
 * admin command "expedition". The clock matters twice: a win reported too early is refused, and a
 * new day starts a new chain.
 */
#include <set>

#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/net/messages/Expedition.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/Expedition.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/Loadouts.h"
#include "app/rules/Snapshots.h"
#include "app/rules/TeamPower.h"
#include "server/FightLimits.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

// Opens the expedition's function for every test, since the map cannot be entered while it is
// closed. The one test about the closed state clears it again.
class ExpeditionServer : public ServerTest {
protected:
    ExpeditionServer() {
        edit([](User& user) { user.functionOpen[static_cast<int>(Feature::expedition)].state = true; });
    }

    // Serves both to enter the chain and to read its current state. It can be called in the middle
    // of a fight without ending it.
    ExpeditionState enterMap() {
        return send(msg::EntryWarMapSceneMessage{}).get<msg::EntryWarMapSceneRespMessage>().battleData;
    }

    /// Fights the current stage and reports the result.
    void fight(int stage, int result) {
        // A failed assertion leaves only this helper, not the test that called it, so the checks
        // after a call still run. The result is 1 for a win and 0 for a loss.
        ASSERT_TRUE(send(msg::EntryWarBattleMessage{stage}).has<msg::EntryWarBattleRespMessage>());
        // A win is accepted only when the guard can have been sunk in the time since the entry, so
        // the clock must move between the entry and the report.
        skip(PublicMethod::kSinkingSeconds);
        ASSERT_TRUE(send(msg::WarBattleResultMessage{result, stage}).ok());
    }

    // Returns the whole answer rather than the chest, because many tests expect a refusal.
    Answer openChest(int stage) { return send(msg::OpenBoxMessage{stage}); }

    int stageCount() { return PublicMethod::crusadeStageCount(db); }
};

TEST_F(ExpeditionServer, TheChainIsClosedUntilItsFunctionOpens) {
    edit([](User& user) { user.functionOpen.clear(); });
    EXPECT_FALSE(send(msg::EntryWarMapSceneMessage{}).ok());
}

TEST_F(ExpeditionServer, EachStageHasItsOwnGuardAndTheyGrowStronger) {
    const ExpeditionState first = enterMap();
    EXPECT_EQ(first.battleIndex, 1);
    EXPECT_EQ(first.isBattlePassed, 0);
    EXPECT_NE(first.guardsRoleId, 0);
    EXPECT_FALSE(first.playerData.empty());
    EXPECT_EQ(first.playerData.front().heroId, first.guardsRoleId) << "the main general stands for the guard";

    std::set<std::string> guards;
    std::vector<int> powers;
    for (int stage = 1; stage <= stageCount(); ++stage) {
        // Moves straight to the stage, so that its guard can be met without winning the fights
        // before it.
        admin(fmt::format("expedition {}", stage));
        const auto snapshot = send(msg::EntryWarBattleMessage{stage}).get<msg::EntryWarBattleRespMessage>().opponent;
        EXPECT_NE(snapshot.playerId, me->playerId);
        guards.insert(snapshot.playerId);
        powers.push_back(snapshot.power);
    }
    // The set drops repeated ids, so its size equals the number of stages only if no guard appears
    // twice.
    EXPECT_EQ(std::ssize(guards), stageCount());
    // Compares just the first and the last guard; a dip in power between two neighbouring stages
    // would pass.
    EXPECT_LT(powers.front(), powers.back());
}

TEST_F(ExpeditionServer, AStrongerPlayerMeetsStrongerGuards) {
    edit([](User& user) { user.power = 100; });
    const int weak = enterMap().power;
    edit([](User& user) { user.power = 20'000; });
    // The chain is picked once a day, so the new power has no effect until midnight is past. The
    // 60 seconds put the clock clearly into the next day.
    skip(Date::at(clock.now()).secondsToMidnight() + 60);
    EXPECT_GT(enterMap().power, weak) << "the next day's chain is picked for the new power";
}

TEST_F(ExpeditionServer, AWonFightLeavesAChestThatStandsTheNextGuard) {
    enterMap();
    EXPECT_FALSE(send(msg::EntryWarBattleMessage{2}).ok()) << "not the current stage";
    EXPECT_FALSE(openChest(1).ok()) << "the guard still stands";
    // There is no open fight to report on, so a win cannot be claimed by the message alone.
    EXPECT_FALSE(send(msg::WarBattleResultMessage{1, 1}).ok()) << "no fight was entered";

    // After the loss the same stage is entered again, which must be allowed as long as the guard
    // stands.
    fight(1, 0);
    EXPECT_EQ(enterMap().isBattlePassed, 0) << "a lost fight leaves the guard";
    fight(1, 1);
    EXPECT_FALSE(send(msg::WarBattleResultMessage{1, 1}).ok()) << "reported once";
    EXPECT_FALSE(send(msg::EntryWarBattleMessage{1}).ok()) << "the guard is beaten";

    const Answer chest = openChest(1);
    ASSERT_TRUE(chest.ok());
    const auto opened = chest.get<msg::OpenBoxRespMessage>();
    // Opening the chest is what moves the chain on: the win alone left it at stage 1, now it is at
    // stage 2 with a new guard standing.
    EXPECT_EQ(opened.battleData.battleIndex, 2);
    EXPECT_EQ(opened.battleData.isBattlePassed, 0);
    ASSERT_FALSE(opened.rewardList.empty());
    EXPECT_LE(std::ssize(opened.rewardList), PublicMethod::kMostChestItems);
    // Places are numbered from 1 without gaps, in the order of the list.
    for (int place = 1; const msg::ChestItem& item : opened.rewardList) {
        EXPECT_EQ(item.itemPlace, place++);
        EXPECT_TRUE(PublicMethod::rewardOf(db, item).has_value()) << item.itemCode;
    }
    // The dust is found through the first stage's row, and its code is then looked for among the
    // chest's items, wherever it lies.
    const db::Material& dust = *db.material.findById(db.crusade->crusade01.front().pieceId);
    const auto fragments = std::ranges::find(opened.rewardList, dust.code, &msg::ChestItem::itemCode);
    EXPECT_NE(fragments, opened.rewardList.end()) << "the stage's dust";
    EXPECT_FALSE(openChest(1).ok());
}

// A guard's ship sinks no sooner than the player's guns can have sunk it: the clock's end is the guard's win.
TEST_F(ExpeditionServer, AWinSoonerThanTheGuardCanHaveBeenSunkIsRefused) {
    edit([](User& user) { user.power = 20'000; });  // the chain is picked for more than the lineup holds
    enterMap();
    // Entering starts the time against which the win is measured, and gives the guard's lineup
    // needed to work out the shortest fight.
    const msg::PlayerSnapshot guard =
        send(msg::EntryWarBattleMessage{1}).get<msg::EntryWarBattleRespMessage>().opponent;
    const double sinking =
        quickestSinking(db, PublicMethod::makeLoadout(user()), PublicMethod::opponentOf(db, guard).loadout,
                        *PublicMethod::crusadeStage(db, 1));
    // Keeps the early report at sinking - 5 well apart from the one at 0. If sinking were 40, the
    // reports would come at 0, 35 and 40 seconds, and only the last would count.
    ASSERT_GT(sinking, 10);
    for (const double at : {0.0, sinking - 5}) {
        skip(at);  // from the entry, since the first waits nothing
        EXPECT_EQ(send(msg::WarBattleResultMessage{1, 1}).failure(), FailType::SYSTEM_ERROR) << at;
        // Neither the refused report nor these two requests may close the fight, or the win below
        // would have nothing to report on.
        EXPECT_EQ(enterMap().isBattlePassed, 0);
        EXPECT_FALSE(openChest(1).ok());
    }
    // The skips add up to the full sinking time, the earliest moment at which the win is accepted.
    skip(5);
    ASSERT_TRUE(send(msg::WarBattleResultMessage{1, 1}).ok()) << "the fight stayed open";
    EXPECT_TRUE(openChest(1).ok());
}

TEST_F(ExpeditionServer, TheLastChestLeavesTheChainFinishedUntilItIsReset) {
    enterMap();
    // The 1 marks the guard as beaten, so the chest can be opened without a fight.
    admin(fmt::format("expedition {} 1", stageCount()));
    const auto last = openChest(stageCount()).get<msg::OpenBoxRespMessage>().battleData;
    // There is no further stage, so the index stays on the last one, and isOpenBox tells that the
    // chain is finished.
    EXPECT_EQ(last.battleIndex, stageCount());
    EXPECT_EQ(last.isBattlePassed, 1);
    EXPECT_EQ(last.isOpenBox, 1);
    EXPECT_FALSE(send(msg::EntryWarBattleMessage{stageCount()}).ok());
    EXPECT_FALSE(openChest(stageCount()).ok());
}

TEST_F(ExpeditionServer, ResetsAreCountedByTheDayAndTheChainSurvivesARestart) {
    enterMap();
    EXPECT_FALSE(send(msg::ResetWarsMessage{}).ok()) << "no resets without VIP";
    admin("vip 4");
    const int allowed = PublicMethod::crusadeResetsPerDay(db, 4);
    ASSERT_GT(allowed, 0);
    EXPECT_EQ(enterMap().surpluseRecoverTimes, allowed);

    // Moves away from the first stage, so that the return to stage 1 shows that the reset worked.
    admin("expedition 7");
    const auto reset = send(msg::ResetWarsMessage{}).get<msg::ResetWarsRespMessage>().battleData;
    EXPECT_EQ(reset.battleIndex, 1);
    EXPECT_EQ(reset.recoverTimes, 1);
    EXPECT_EQ(reset.surpluseRecoverTimes, allowed - 1);

    // A stage other than the first, since a chain lost in the restart would begin at 1 again.
    admin("expedition 4");
    restart();
    EXPECT_EQ(enterMap().battleIndex, 4);

    skip(Date::at(clock.now()).secondsToMidnight() + 60);
    const ExpeditionState morning = enterMap();
    EXPECT_EQ(morning.battleIndex, 1) << "a new day starts a new chain";
    // The new day gives back the resets too: the one used yesterday is no longer counted.
    EXPECT_EQ(morning.recoverTimes, 0);
}

}  // namespace
}  // namespace ms::server
