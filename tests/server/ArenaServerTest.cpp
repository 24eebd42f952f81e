/*
 * Plays a client against the server to pin the arena's rules: joining the ladder, challenging,
 * settling a fight, the logs, the paid resets and the timed reward. A fight runs in a fixed order:
 * entering shows the cards, a challenge names a player from them, time passes, and one report
 * settles it. The tests move the server's clock with skip() and set up ranks, lineups and purses
 * through admin commands or edit(). They then compare the reply with the stored record, since both
 * must tell the same result.
 */
#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/City.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/ArenaRules.h"
#include "app/rules/Bag.h"
#include "app/rules/Loadouts.h"
#include "app/rules/Snapshots.h"
#include "app/rules/TeamPower.h"
#include "server/FightLimits.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

// The server's times here are in seconds, so the reward's 16 * kHour is 57600.
constexpr double kHour = 3600;

class Arena : public ServerTest {
protected:
    // Checks the order of the reply as well as its content: of three messages the data must be the
    // second. With fewer than two, size() - 2 wraps round to a huge index, and at() throws instead
    // of reading outside the vector.
    msg::ArenaDataMessage enter(Client& client) {
        const Answer answer = send(client, msg::EntryArenaSceneMessage{});
        EXPECT_TRUE(answer.ok());
        const std::vector<MsgID> ids = answer.ids();
        EXPECT_EQ(ids.at(ids.size() - 2), MsgID::ARENA_DATA_MESSAGE) << "the data comes before the acknowledgement";
        return answer.get<msg::ArenaDataMessage>();
    }
    msg::ArenaDataMessage enter() { return enter(*me); }

    /// The first card's player, which the sparring command makes the one just above.
    std::string spar() {
        // The command comes before the entry, because the cards are read from the reply to that
        // entry.
        admin("arena-sparring");
        return enter().lobby.playerInfo.front().roleId;
    }

    // Hands back the answer unchecked, since many tests expect the report to be refused.
    Answer finish(msg::DuelOutcome outcome, const std::string& opponent) {
        return send(msg::PvpFightFinish{outcome, opponent});
    }

    // Reads the stored bag and not the reply, so that a payment which is announced but not booked
    // shows up.
    int tokens() { return PublicMethod::getMaterialNum(user(), PublicMethod::kArenaToken); }

    /// The fight's length, at whose end the greater hull wins.
    double clock() { return db.pvpArena.at(user().pvpname).time; }
};

TEST_F(Arena, ANewcomerJoinsAtTheBottomAndSeesPlayersAboveHimAndHimselfLast) {
    const ArenaLobby lobby = enter().lobby;
    const int bottom = lobby.myRank;
    EXPECT_GT(bottom, 100) << "after the bots";
    EXPECT_EQ(lobby.surplusChallengeTimes, 5);
    EXPECT_EQ(lobby.battleCD, 0);
    EXPECT_EQ(lobby.awardTime, 16 * kHour);
    // Four players above and the player himself. The assertion ends the test here on another size,
    // before the cards are indexed.
    ASSERT_EQ(lobby.playerInfo.size(), 5u);
    EXPECT_EQ(lobby.playerInfo.back().roleId, user().userID);
    // Stops before the last card, which is the player's own; with five cards it looks at 0 to 3.
    for (std::size_t card = 0; card + 1 < lobby.playerInfo.size(); ++card) {
        EXPECT_LT(lobby.playerInfo[card].rank, bottom);
        if (card > 0) {
            EXPECT_GT(lobby.playerInfo[card].rank, lobby.playerInfo[card - 1].rank) << "best first";
        }
    }
    EXPECT_EQ(enter().lobby.myRank, bottom) << "once on the ladder, always in the same place";

    const auto ranking = send(msg::ReqRankInfoMessage{}).get<msg::RankInfoRespMessage>().rankInfo;
    // Indices 0 to 49 are the top fifty, and index 50 is the player's own row.
    ASSERT_EQ(ranking.size(), 51u) << "the top fifty, and the player's own place below them";
    EXPECT_EQ(ranking.front().rank, 1);
    EXPECT_GE(ranking.front().power, ranking[49].power) << "the bots stand by strength";
    EXPECT_EQ(ranking.back().roleId, user().userID);
    EXPECT_EQ(ranking.back().rank, bottom);

    // Rank 3 lies within the fifty, so the extra row falls away and the player is found at index
    // 2.
    admin("arena-rank 3");
    const auto fromTheTop = send(msg::ReqRankInfoMessage{}).get<msg::RankInfoRespMessage>().rankInfo;
    ASSERT_EQ(fromTheTop.size(), 50u) << "a player among the top is listed once, in his place";
    EXPECT_EQ(fromTheTop[2].roleId, user().userID);
}

TEST_F(Arena, AChallengeNeedsACardAChallengeLeftAndNoWaitAndIsReportedOnce) {
    enter();
    // Supplies the id of a player who exists but stands too high to be on the newcomer's cards.
    const auto ranking = send(msg::ReqRankInfoMessage{}).get<msg::RankInfoRespMessage>().rankInfo;
    EXPECT_EQ(send(msg::EntryFightMessage{user().userID}).failure(), FailType::VALIDATE_MSG_FAIL);
    EXPECT_FALSE(send(msg::EntryFightMessage{ranking.front().roleId}).ok()) << "the champion is not on the cards";
    const std::string opponent = spar();
    EXPECT_FALSE(finish(msg::DuelOutcome::win, opponent).ok()) << "no fight was entered";

    const Answer challenge = send(msg::EntryFightMessage{opponent});
    ASSERT_TRUE(challenge.ok());
    EXPECT_EQ(challenge.get<msg::EntryFightRespMessage>().opponent.playerId, opponent);
    // Two challenges and a report were refused before this one, yet only one challenge is gone: 5
    // - 1 = 4. Only an accepted entry is charged.
    EXPECT_EQ(user().pvpNum, 4);
    // The wait runs from the entry and not from the report, as the fight is still open here.
    EXPECT_EQ(enter().lobby.battleCD, 300);
    EXPECT_EQ(send(msg::EntryFightMessage{opponent}).failure(), FailType::SYSTEM_ERROR) << "the wait";
    skip(298.5);
    EXPECT_EQ(send(msg::EntryFightMessage{opponent}).failure(), FailType::SYSTEM_ERROR) << "still a second and a half";

    // A report with the wrong name does not close the fight, or the right one below would be
    // refused too.
    EXPECT_FALSE(finish(msg::DuelOutcome::win, ranking.front().roleId).ok()) << "not the opponent of this fight";
    ASSERT_TRUE(finish(msg::DuelOutcome::loss, opponent).ok());
    EXPECT_FALSE(finish(msg::DuelOutcome::win, opponent).ok()) << "a second report";

    // Completes the 300 seconds (298.5 + 1.5), so that the last refusal comes from the spent
    // challenges and not from the wait.
    skip(1.5);
    edit([](User& user) { user.pvpNum = 0; });
    admin("arena-challenges 0");
    EXPECT_EQ(send(msg::EntryFightMessage{spar()}).failure(), FailType::PVP_COUNTS);
}

TEST_F(Arena, AWinOverTheBetterSwapsTheirPlacesAndBothLogsTellOfIt) {
    // The second client must enter first: each newcomer goes to the bottom, so the fixture's
    // player then lands one place below him.
    Client& other = logIn("对手");
    const int otherRank = enter(other).lobby.myRank;
    enter();
    const std::string opponent = spar();
    ASSERT_EQ(opponent, other.playerId);
    // Takes away what the other client was sent so far, so that the notice found later belongs to
    // this fight.
    received(other);
    send(msg::EntryFightMessage{opponent});
    // A win reported before this time would be refused.
    skip(PublicMethod::kSinkingSeconds);
    const int gold = user().money;
    const Answer answer = finish(msg::DuelOutcome::win, opponent);
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer.get<msg::PvpFightFinishReqResult>().rank, otherRank);
    EXPECT_EQ(answer.get<msg::PvpFightFinishReqResult>().num, 4);
    const auto settled = answer.get<msg::FightSettleRespMessage>();
    EXPECT_EQ(settled.fightResult, 1);
    EXPECT_EQ(settled.goldNum, 200);
    // The settlement's mengJiangNum is the number of arena tokens paid, as the bag shows two lines
    // below.
    EXPECT_EQ(settled.mengJiangNum, 5);
    EXPECT_EQ(user().money, gold + 200);
    EXPECT_EQ(tokens(), 5);
    EXPECT_TRUE(received(other).has<msg::FightResultNotifyMessage>()) << "the one who was fought is told";
    EXPECT_EQ(enter(other).lobby.myRank, otherRank + 1);

    const auto mine = send(msg::FightRecordMessage{}).get<msg::FightRecordRespMessage>().recordList;
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].rankInfo.roleId, opponent);
    // Type 1 marks the challenger's entry and type 2 the challenged player's. The same fight is
    // result 1 and one place up in the winner's log, result 2 and one place down in the loser's.
    EXPECT_EQ(mine[0].fightType, 1);
    EXPECT_EQ(mine[0].fightResult, 1);
    EXPECT_EQ(mine[0].variedRank, 1);
    skip(90);
    const auto theirs = send(other, msg::FightRecordMessage{}).get<msg::FightRecordRespMessage>().recordList;
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0].fightType, 2);
    EXPECT_EQ(theirs[0].fightResult, 2);
    EXPECT_EQ(theirs[0].variedRank, -1);
    // The log gives the fight's age in seconds, counted from its settlement, and not a point in
    // time.
    EXPECT_EQ(theirs[0].fightTime, 90);
}

TEST_F(Arena, OnlyAWinRisesAndEachOutcomePaysItsOwn) {
    struct Case {
        msg::DuelOutcome outcome;
        int gold;
        int tokens;
        int rank;
    };
    // The three fights stay within the five challenges of a day.
    for (const Case& fight : {Case{msg::DuelOutcome::loss, 100, 1, 101}, Case{msg::DuelOutcome::draw, 150, 2, 101},
                              Case{msg::DuelOutcome::win, 200, 5, 100}}) {
        // Puts the player back at 101 for each case, so that only the win shows 100; the 300
        // seconds then end the wait of the case before.
        admin("arena-rank 101");
        skip(300);
        const std::string opponent = spar();
        send(msg::EntryFightMessage{opponent});
        // The whole clock must run out, since a draw is refused any sooner.
        skip(clock());
        const Answer answer = finish(fight.outcome, opponent);
        EXPECT_EQ(answer.get<msg::FightSettleRespMessage>().goldNum, fight.gold);
        EXPECT_EQ(answer.get<msg::FightSettleRespMessage>().mengJiangNum, fight.tokens);
        EXPECT_EQ(answer.get<msg::PvpFightFinishReqResult>().rank, fight.rank);
    }
}

// The champion's hull takes the newcomer's guns longer to sink than the fight's clock runs; the clock's win by the
// greater hull, and a draw, come only at its end.
TEST_F(Arena, AWinOrADrawSoonerThanTheFightAllowsChangesNothing) {
    admin("arena-rank 2");
    const ArenaLobby lobby = enter().lobby;
    const std::string champion = lobby.playerInfo.front().roleId;
    ASSERT_EQ(lobby.playerInfo.front().rank, 1);
    const msg::PlayerSnapshot fought =
        send(msg::EntryFightMessage{champion}).get<msg::EntryFightRespMessage>().opponent;
    // Asks the server's own limit function, with the loadouts of both sides, so the test follows
    // the tables instead of a fixed time.
    const double sinking =
        quickestSinking(db, PublicMethod::makeLoadout(user()), PublicMethod::opponentOf(db, fought).loadout,
                        db.pvpArena.at(user().pvpname));
    ASSERT_GT(sinking, clock()) << "the champion outlasts the clock";
    const int gold = user().money;
    // The skips add up: with a clock of 60 seconds the reports would come at 0 and at 55.
    for (const double at : {0.0, clock() - 5}) {
        skip(at);  // from the challenge, since the first waits nothing
        for (const msg::DuelOutcome outcome : {msg::DuelOutcome::win, msg::DuelOutcome::draw}) {
            EXPECT_EQ(finish(outcome, champion).failure(), FailType::SYSTEM_ERROR) << at;
            EXPECT_EQ(enter().lobby.myRank, 2);
            EXPECT_EQ(user().money, gold);
            EXPECT_EQ(tokens(), 0);
        }
    }
    // Also shows that the four refusals left the fight open.
    EXPECT_TRUE(finish(msg::DuelOutcome::loss, champion).ok()) << "a loss may come at any moment";

    // Against a lineup that the guns can sink, a win may come as soon as they can have done it.
    admin("heroes 80 5");
    // Less than the clock has passed since the first challenge, so its wait may still be running.
    skip(300);
    send(msg::EntryFightMessage{champion});
    // The player's loadout is built anew after the command changed his heroes, while the
    // champion's snapshot from the first fight still serves.
    const double soonest =
        quickestSinking(db, PublicMethod::makeLoadout(user()), PublicMethod::opponentOf(db, fought).loadout,
                        db.pvpArena.at(user().pvpname));
    // More than 5 keeps the skip below positive, and less than the clock makes the sinking time,
    // not the end of the clock, the limit under test.
    ASSERT_GT(soonest, 5);
    ASSERT_LT(soonest, clock());
    // Brackets the limit: if it were 12 seconds, a win is refused at 9 and accepted at 12.
    skip(soonest - 3);
    EXPECT_FALSE(finish(msg::DuelOutcome::win, champion).ok());
    skip(3);
    EXPECT_TRUE(finish(msg::DuelOutcome::win, champion).ok());
    EXPECT_EQ(enter().lobby.myRank, 1);
}

// However weak the other side, its ship fades before the fight is decided.
TEST_F(Arena, NoWinComesBeforeTheSunkShipHasFaded) {
    admin("arena-sparring");
    const std::string partner = enter().lobby.playerInfo.front().roleId;
    ASSERT_TRUE(send(msg::EntryFightMessage{partner}).ok());
    EXPECT_EQ(finish(msg::DuelOutcome::win, partner).failure(), FailType::SYSTEM_ERROR) << "reported at once";
    // The refused report did not end the fight, so the same one can be won once the time is up.
    skip(PublicMethod::kSinkingSeconds);
    EXPECT_TRUE(finish(msg::DuelOutcome::win, partner).ok());
}

TEST_F(Arena, DiamondsEndTheWaitAndBuyChallengesAtARisingPrice) {
    enter();
    EXPECT_FALSE(send(msg::CleanBattleCdMessage{}).ok()) << "nothing to wait for";
    send(msg::EntryFightMessage{spar()});
    // Ending the wait costs 20 diamonds: 10 are too few, and 1000 leave 980.
    edit([](User& user) { user.diamond = 10; });
    EXPECT_EQ(send(msg::CleanBattleCdMessage{}).failure(), FailType::DIAMOND_LESS);
    edit([](User& user) { user.diamond = 1000; });
    ASSERT_TRUE(send(msg::CleanBattleCdMessage{}).ok());
    EXPECT_EQ(user().diamond, 980);
    EXPECT_EQ(enter().lobby.battleCD, 0);

    // One challenge was spent, so each purchase adds 5 to the 4 left: 9, 14 and so on. The reply's
    // fee is that of the next purchase, so the prices paid are 50, 50, 100, 100 and 100, which
    // leaves 980 - 400 = 580.
    std::vector<int> left;
    std::vector<int> next;
    for (int purchase = 0; purchase < 5; ++purchase) {
        const auto bought = send(msg::BuyChallengeTimesMessage{}).get<msg::BuyChallengeTimesRespMessage>();
        left.push_back(bought.surplusChallengeTimes);
        next.push_back(bought.buyTimesFee);
    }
    EXPECT_EQ(left, (std::vector<int>{9, 14, 19, 24, 29}));
    EXPECT_EQ(next, (std::vector<int>{50, 100, 100, 100, 100}));
    EXPECT_EQ(user().diamond, 980 - 50 - 50 - 100 - 100 - 100);
    EXPECT_EQ(user().pvpNum, 29);

    // The day's change takes away unused purchases as well, from 29 back to 5, and the price
    // starts again at 50.
    skip(24 * kHour);
    const ArenaLobby lobby = enter().lobby;
    EXPECT_EQ(lobby.surplusChallengeTimes, 5) << "a new day";
    EXPECT_EQ(lobby.buyTimesFee, 50);
}

TEST_F(Arena, TheRankingRewardComesByTheClockAndPaysByRank) {
    enter();
    EXPECT_FALSE(send(msg::RecvAwardMessage{}).ok());
    admin("arena-rank 7");
    // The wait announced at entry has now run out exactly, so the claim is due and the next one is
    // a full 16 hours away.
    skip(16 * kHour);
    const int gold = user().money;
    const Answer answer = send(msg::RecvAwardMessage{});
    ASSERT_TRUE(answer.has<msg::RecvAwardRespMessage>());
    const auto award = answer.get<msg::RecvAwardRespMessage>();
    EXPECT_EQ(award.gold, 500000);
    EXPECT_EQ(award.demond, 500);
    EXPECT_EQ(award.mengJiangNum, 1000);
    EXPECT_EQ(award.awardTime, 16 * kHour);
    EXPECT_EQ(user().money, gold + 500000);
    EXPECT_FALSE(send(msg::RecvAwardMessage{}).ok()) << "once each period";
}

TEST_F(Arena, ALineupLookUpNamesItsPlayer) {
    // Works by id alone, without an entry to the arena before it; an unknown id is refused as
    // invalid.
    const auto reply = send(msg::ReqPlayerFormationMessage{"900050"}).get<msg::ReqPlayerFormationRespMessage>();
    EXPECT_EQ(reply.friendId, "900050");
    ASSERT_EQ(reply.sData.size(), 5u);
    EXPECT_NE(reply.sData.front().heroId, 0);
    EXPECT_EQ(send(msg::ReqPlayerFormationMessage{"nobody"}).failure(), FailType::VALIDATE_MSG_FAIL);
}

}  // namespace
}  // namespace ms::server
