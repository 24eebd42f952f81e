/*
 * Checks two modes in which the client reports its own result and the server decides what to
 * believe: endless runs and daily activity stages. A test enters a fight, lets the clock run and
 * sends a finish, which is measured against the time passed and what the waves can yield. An
 * accepted finish closes the fight; a refused one grants nothing and leaves it open, so a
 * corrected report can follow without entering again. The endless tests also follow the daily
 * count of rewarded runs, the friends' leaderboard and its weekly medals.
 */
#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Results.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/Bag.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/Vip.h"
#include "engine/base/OneBased.h"
#include "server/FightLimits.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

/// Long enough to reach the fourth wave.
constexpr double kRunSeconds = 120;

/// The material that the first endless wave drops as its fragments.
const db::Material& firstFragment(const Database& database) {
    // The first wave number of the first band leads to a monsterWave row, whose debrisCode is the
    // key into the materials.
    const int wave = database.endless->band.front().waves.front();
    return database.material.at(findNth(database.monsterWave, wave)->debrisCode);
}

class Endless : public ServerTest {
protected:
    // A plausible report of four waves and 50 gold, in which only the score and the items vary.
    Answer finish(int score, std::vector<GoodsCount> items = {}) {
        return finish({.score = score, .waveNum = 4, .money = 50, .item = std::move(items)});
    }
    /// After the run's time.
    Answer finish(const msg::EndlessFinish& report, Client* client = nullptr) {
        // The time must pass before the report is sent, or its waves would not fit into the run.
        // Without a client the player's own is used.
        skip(kRunSeconds);
        return send(client ? *client : *me, report);
    }
};

TEST_F(Endless, ARunIsReportedOnceWithItsPlaceBeforeTheAcknowledgement) {
    EXPECT_FALSE(finish(100).ok()) << "no run was entered";
    // Entering is not acknowledged, so an empty answer is the right one.
    EXPECT_TRUE(send(msg::ReqEnterEndless{}).messages.empty());
    const int gold = user().money;
    const Answer answer = finish(100);
    ASSERT_TRUE(answer.ok());
    const std::vector<MsgID> ids = answer.ids();
    ASSERT_GE(ids.size(), 2u);
    // The acknowledgement comes last, so the result must be the message just before it.
    EXPECT_EQ(ids[ids.size() - 2], MsgID::ENDLESS_FINISH_BACK);
    EXPECT_EQ(answer.get<msg::EndlessFinishBack>().ranking, 1);
    // The score was 100, so this 1 is a mark and not the record itself. On the leaderboard the
    // field of the same name holds the score.
    EXPECT_EQ(answer.get<msg::EndlessFinishBack>().weekRecord, 1);
    EXPECT_GE(user().money, gold + 50);
    // The accepted report closed the run, so sending it again finds none.
    EXPECT_FALSE(finish(100).ok());
}

TEST_F(Endless, TheFragmentsAreKeptButNotPushedBecauseTheClientAddsThem) {
    const db::Material& fragment = firstFragment(db);
    send(msg::ReqEnterEndless{});
    const Answer answer = finish(10, {{fragment.id, 3}});
    ASSERT_TRUE(answer.ok());
    EXPECT_FALSE(answer.has<msg::ItemInfo>());
    // The server has booked the three fragments even though no ItemInfo was sent.
    EXPECT_EQ(PublicMethod::getMaterialNum(user(), fragment.id), 3);

    send(msg::ReqEnterEndless{});
    EXPECT_FALSE(finish(10, {{-5, 3}}).ok()) << "an unknown material";
}

TEST_F(Endless, AReportBeyondWhatTheWavesHoldIsRefusedAndGrantsNothing) {
    const int fragment = firstFragment(db).id;
    // A real material that the first wave does not drop: neither its fragment nor any row with
    // "debris" in its code.
    const int other = std::ranges::find_if(db.material, [&](const db::Material& row) {
                          return row.id != fragment && row.code.find("debris") == std::string::npos;
                      })->id;
    // The report that is accepted at the end. Each inflated copy changes one field of it, so each
    // refusal has a single cause.
    const msg::EndlessFinish honest{.score = 100, .waveNum = 4, .money = 50, .item = {{fragment, 3}}};
    const auto with = [&](const std::function<void(msg::EndlessFinish&)>& change) {
        msg::EndlessFinish report = honest;
        change(report);
        return report;
    };
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::vector<msg::EndlessFinish> inflated{
        with([](auto& report) { report.money = kMost; }),
        with([](auto& report) { report.score = kMost; }),
        with([](auto& report) { report.waveNum = 10'000; }),
        with([&](auto& report) {
            report.item = {{fragment, 999'999}};
        }),
        with([&](auto& report) {
            report.item = {{other, 1}};
        }),
        with([&](auto& report) {
            // Each entry alone equals the honest one; only the repetition is wrong.
            report.item = {{fragment, 3}, {fragment, 3}};
        }),
    };
    for (const msg::EndlessFinish& report : inflated) {
        send(msg::ReqEnterEndless{});
        // Taken after entering, so any difference could come only from the refused report.
        const User before = user();
        EXPECT_EQ(finish(report).failure(), FailType::SYSTEM_ERROR)
            << report.money << " " << report.score << " " << report.waveNum << " " << report.item.size();
        EXPECT_EQ(user().money, before.money);
        EXPECT_EQ(user().material, before.material);
        EXPECT_EQ(user().task, before.task);
    }
    // Thirty waves do not fit in a few seconds.
    send(msg::ReqEnterEndless{});
    // Sent directly and not through finish(), which would let 120 seconds pass first.
    EXPECT_FALSE(send(with([](auto& report) { report.waveNum = 30; })).ok());
    EXPECT_TRUE(finish(honest).ok()) << "the refusals kept the run open";
}

TEST_F(Endless, RewardedRunsAreCountedOffEachDayAndTheRestDropNoFragments) {
    // Asks the server anew at each call; fagValue is the number of rewarded runs left today.
    const auto runsLeft = [&] { return send(msg::ReqEndlessInfo{}).get<msg::FriendEndless>().fagValue; };
    const int fragment = firstFragment(db).id;
    admin("vip 2");
    // Ten runs are free to everyone and the VIP level adds its own.
    const int runs = 10 + PublicMethod::judgeVipCond(db, 2).endlessNum;
    ASSERT_GT(runs, 10) << "the privilege adds runs";
    EXPECT_EQ(runsLeft(), runs);
    // Each run moves the clock by 120 seconds. Twelve runs, for example, take 24 minutes, so from
    // noon the loop stays within one day.
    for (int run = 1; run <= runs; ++run) {
        send(msg::ReqEnterEndless{});
        ASSERT_TRUE(finish(10, {{fragment, 1}}).ok()) << run;
    }
    EXPECT_EQ(runsLeft(), 0);
    EXPECT_EQ(user().EndlessFag, 0);

    send(msg::ReqEnterEndless{});
    EXPECT_FALSE(finish(10, {{fragment, 1}}).ok()) << "a run without reward drops nothing";
    // The refused claim left the run open, so the same run can still be finished without
    // fragments.
    EXPECT_TRUE(finish(10).ok());

    skip(24 * 3600);
    EXPECT_EQ(runsLeft(), runs);
}

TEST_F(Endless, TheLeaderboardRanksThePlayerAmongHisFriends) {
    Client& other = logIn("friend");
    send(other, msg::ReqEnterEndless{});
    finish({.score = 500, .waveNum = 6}, &other);
    // The player's id serves both as the key in the friend list and as the name on the board.
    const std::string otherId = other.playerId;
    edit([&](User& user) { user.GEnergyfriend.push_back({.friendID = otherId}); });

    send(msg::ReqEnterEndless{});
    // 100 is below the friend's 500 and gives second place; the 900 of the next run gives first.
    EXPECT_EQ(finish(100).get<msg::EndlessFinishBack>().ranking, 2);
    send(msg::ReqEnterEndless{});
    EXPECT_EQ(finish(900).get<msg::EndlessFinishBack>().ranking, 1);

    const auto board = send(msg::ReqEndlessInfo{}).get<msg::FriendEndless>();
    EXPECT_EQ(board.ranking, 1);
    ASSERT_GE(board.sData.size(), 2u);
    // Index 1 is second place, as the player's own 900 stands at index 0.
    EXPECT_EQ(board.sData[1].name, otherId);
    EXPECT_EQ(board.sData[1].weekRecord, 500);
    // Bots fill a short board, and every place carries its lineup for the card.
    EXPECT_EQ(board.sData.size(), 8u);
    EXPECT_TRUE(std::ranges::all_of(board.sData, [](const EndlessEntry& entry) { return entry.item.size() == 5; }));
    EXPECT_NE(board.sData[0].item[0].heroId, 0) << "the main general";
}

TEST_F(Endless, AWeekEndsWithAMedalForThePlaceOnTheBoardThoughAFriendHasPlayedOn) {
    Client& other = logIn("friend");
    const std::string otherId = other.playerId;
    const std::string ownId = me->playerId;
    edit([&](User& user) { user.GEnergyfriend.push_back({.friendID = otherId}); });
    // Each player's list is his own, so the friendship has to be entered on both sides.
    arrange(other, [&](Request& request) { request.user().GEnergyfriend.push_back({.friendID = ownId}); });
    send(msg::ReqEnterEndless{});
    finish(500);
    send(other, msg::ReqEnterEndless{});
    finish({.score = 900, .waveNum = 6}, &other);

    // The friend's first run of the new week comes before this player's week is settled.
    clock.advance(7 * kSecondsPerDay);
    send(other, msg::ReqEnterEndless{});
    send(other, msg::EndlessFinish{.score = 10, .waveNum = 1});
    // Fetches the board again at each call, so it shows the medals as they stand then. The id must
    // be on the board, since the entry found is read at once.
    const auto entryOf = [&](const std::string& id) {
        const auto board = send(msg::ReqEndlessInfo{}).get<msg::FriendEndless>().sData;
        return *std::ranges::find(board, id, &EndlessEntry::name);
    };
    // Last week's 900 beat 500, so the friend has one first medal and the player one second. The
    // friend's new score of 10 must not change that order.
    EXPECT_EQ(std::tuple(entryOf(otherId).first, entryOf(otherId).second), std::tuple(1, 0));
    EXPECT_EQ(std::tuple(entryOf(ownId).first, entryOf(ownId).second), std::tuple(0, 1));

    // A week is settled once.
    skip(kSecondsPerDay);
    // Another day brings no second medal for the same week.
    EXPECT_EQ(entryOf(ownId).second, 1);
}

class Activities : public ServerTest {
protected:
    /// Opens the activity for two attempts.
    void open(const db::ActivityStage& stage) {
        // Attempts are counted for the series that the stage's code belongs to, not for the stage.
        const int series = *PublicMethod::getTaskId(db, stage.code);
        edit([&](User& user) {
            user.openActivity[series] = 2;
            user.energy.count = 100;
            // A stage may ask for another to be passed first, so that one is recorded with three
            // stars.
            if (stage.passId) user.task[*stage.passId] = {.id = *stage.passId, .star = {true, true, true}};
        });
    }
};

TEST_F(Activities, AWinUsesAnAttemptAndALossKeepsIt) {
    const db::ActivityStage& stage = *db.activity.begin();
    const int series = *PublicMethod::getTaskId(db, stage.code);
    open(stage);
    const auto enter = [&] { return send(msg::EnterStage{StageEntry::activity, stage.id}); };
    // Reports after a minute of fighting. won is 1 or 0 and also sets the score, to 2 for a win
    // and 0 for a loss.
    const auto finish = [&](int won, int money = 0) {
        skip(60);
        return send(msg::ActivFinish{
            .isWin = won, .activId = stage.id, .taskId = stage.id, .dwScore = won * 2, .dwGetMoney = money});
    };
    ASSERT_TRUE(enter().ok());
    ASSERT_TRUE(finish(0).ok());
    EXPECT_EQ(user().openActivity.at(series), 2);
    ASSERT_TRUE(enter().ok());
    const int gold = user().money;
    // A win with impossible gold costs no attempt and leaves the fight open, so the honest win
    // below needs no new entry.
    EXPECT_EQ(finish(1, std::numeric_limits<int>::max()).failure(), FailType::SYSTEM_ERROR);
    EXPECT_EQ(user().money, gold);
    EXPECT_EQ(user().openActivity.at(series), 2);
    ASSERT_TRUE(finish(1).ok());
    EXPECT_EQ(user().openActivity.at(series), 1);
    // The accepted win closed the fight, so the attempt that is left cannot be used without
    // entering.
    EXPECT_FALSE(finish(1).ok());
    EXPECT_TRUE(send(msg::OpenBoxInfo{1}).ok());

    edit([&](User& user) { user.openActivity[series] = 0; });
    EXPECT_FALSE(enter().ok());
}

TEST_F(Activities, AWinBeforeTheWavesCanComeOnIsRefused) {
    const db::ActivityStage& stage = *db.activity.begin();
    const int series = *PublicMethod::getTaskId(db, stage.code);
    const double quickest = stageClock(db, stage).quickestWin;
    // The test waits until five seconds before the quickest win, so that time must be longer than
    // five seconds.
    ASSERT_GT(quickest, 5) << stage.code;
    open(stage);
    const msg::ActivFinish win{.isWin = 1, .activId = stage.id, .taskId = stage.id, .dwScore = 3};
    ASSERT_TRUE(send(msg::EnterStage{StageEntry::activity, stage.id}).ok());
    const int exp = user().exp;
    skip(quickest - 5);
    EXPECT_EQ(send(win).failure(), FailType::SYSTEM_ERROR);
    EXPECT_EQ(user().openActivity.at(series), 2);
    EXPECT_EQ(user().exp, exp);
    // Brings the fight to exactly the quickest time. With 40 seconds as the quickest, the win is
    // refused at 35 and accepted at 40.
    skip(5);
    EXPECT_TRUE(send(win).ok());
    EXPECT_EQ(user().openActivity.at(series), 1);
}

// The coins that each hit knocks out of a carrier grow with the fight's length.
TEST_F(Activities, HitsPayOnlyForTheTimeThatTheFightLasted) {
    // Finds a stage whose coins grow with time by comparing a fight of 60 seconds with one of
    // none.
    const auto carriers = std::ranges::find_if(db.activity, [&](const db::ActivityStage& stage) {
        return mostOfStage(db, user(), stage, 60, false).coins > mostOfStage(db, user(), stage, 0, false).coins;
    });
    ASSERT_NE(carriers, db.activity.end());
    open(*carriers);
    // The most gold that a fight of 60 seconds can report, rounded down so that it never exceeds
    // the bound.
    const int claimed = static_cast<int>(mostReportedGold(db, user(), *carriers, true, 0, 60, false));
    const msg::ActivFinish loss{.activId = carriers->id, .taskId = carriers->id, .dwGetMoney = claimed};
    ASSERT_TRUE(send(msg::EnterStage{StageEntry::activity, carriers->id}).ok());
    skip(5);
    EXPECT_EQ(send(loss).failure(), FailType::SYSTEM_ERROR);
    // With the first 5 seconds this makes 60, the length that the claim was worked out for, so the
    // same report now passes.
    skip(55);
    EXPECT_TRUE(send(loss).ok());
}

// The units that pay for each hit leave on their own timer: a fight that goes on after they have gone, however
// long, can claim no more for hits.
TEST_F(Activities, HitsPayOnlyWhileTheirUnitsCanStay) {
    const auto carriers = std::ranges::find_if(db.activity, [&](const db::ActivityStage& stage) {
        return mostOfStage(db, user(), stage, 60, false).coins > mostOfStage(db, user(), stage, 0, false).coins;
    });
    ASSERT_NE(carriers, db.activity.end());
    constexpr double kHour = 3600;
    // If the units stayed for ever, ten hours would yield more coins than one.
    EXPECT_EQ(mostOfStage(db, user(), *carriers, kHour, false).coins,
              mostOfStage(db, user(), *carriers, 10 * kHour, false).coins);
    open(*carriers);
    const int bound = static_cast<int>(mostReportedGold(db, user(), *carriers, true, 0, kHour, false));
    ASSERT_TRUE(send(msg::EnterStage{StageEntry::activity, carriers->id}).ok());
    skip(kHour);
    // The bound was rounded down, so one more is certain to lie above it. The bound itself is then
    // accepted in the same fight, which the refusal left open.
    const msg::ActivFinish loss{.activId = carriers->id, .taskId = carriers->id, .dwGetMoney = bound + 1};
    EXPECT_EQ(send(loss).failure(), FailType::SYSTEM_ERROR);
    EXPECT_TRUE(send(msg::ActivFinish{.activId = carriers->id, .taskId = carriers->id, .dwGetMoney = bound}).ok());
}

}  // namespace
}  // namespace ms::server
