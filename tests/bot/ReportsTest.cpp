// Real battles played without a window, reported to a real server as the result boxes report them: what they
// honestly earned is booked as it stands, and a report that claims more than the content holds is refused.

#include "app/battle/stage/BattleRun.h"
#include "app/battle/stage/Stage.h"
#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/Campaign.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Results.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/Earnings.h"
#include "app/rules/Loadouts.h"
#include "app/rules/StageNavigation.h"
#include "app/scenes/results/ResultReport.h"
#include "bot/Fight.h"
#include "bot/Link.h"
#include "drive/ServerProcess.h"
#include "server/FightLimits.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace ms::bot {
namespace {

constexpr int kAllCleared = 40;

// The members are built in the order they are declared: the server needs the clock and the data
// directory, and the link needs the server, so they must keep this order. Time on the server's
// clock moves only when a test calls `spend`.
class Reports : public EngineTest {
protected:
    Reports() {
        // The commands below change the record on the server, not the link's copy, hence one login
        // before them and another after.
        link_.logIn("honest");
        for (const std::string command : {"skip-tutorial", "unlock-all", "level 80", "heroes 80 5"})
            server_.admin(serverClock_.now(), command);
        server_.admin(serverClock_.now(), fmt::format("clear {}", kAllCleared));
        // A fresh login brings the record that the commands made.
        link_.logIn("honest");
    }

    /// The battle has taken its time on the server's clock too; tells how long it lasted there.
    double spend(double seconds) {
        // The difference is measured, not taken from `seconds`: a clock near 1.78 billion cannot
        // hold every fraction, and the limits should be worked out from the time the server sees.
        const double entered = serverClock_.now();
        serverClock_.advance(seconds);
        return serverClock_.now() - entered;
    }

    /// What the server would let a report of this stage claim, on the record as it is now.
    double most(const db::StageBase& stage, bool activity, int stars, double seconds) {
        // Uses the server's own limit, so a test can claim just one coin beyond it. It reads the
        // link's current record, so call it before a booking changes that record.
        return server::mostReportedGold(db, link_.user(), stage, activity, stars, seconds, false);
    }

    const Database& db = testDatabase();
    /// Noon on a Wednesday, when activities are open.
    ManualClock serverClock_{1781092800};
    TemporaryDir dataDir_;
    ServerProcess server_{
        server::ServerOptions{.port = 0, .dataDir = dataDir_.path(), .admin = true, .rendezvousPort = 0}, db,
        serverClock_.now()};
    Link link_{server_, serverClock_, db};
};

// A refused report keeps nothing, so the battle stays open for the honest one.
TEST_F(Reports, HonestCampaignReportsAreBookedAndInflatedOnesRefused) {
    for (const std::string code : {"task03", "task20", "task38", "elitetask08"}) {
        const db::Stage& stage = db.taskInfo.at(code);
        // The stage has to be entered before it is reported, and each code opens a battle of its
        // own.
        ASSERT_FALSE(link_.ask(msg::EnterStage{StageEntry::campaign, stage.id}).refused()) << code;
        const Fought fought = fight(db, link_.user(), stage, 7);
        // The time passes before any report is sent, because the gold that may be claimed depends
        // on how long the battle lasted.
        const double lasted = spend(fought.seconds);
        // A lost battle reports no stars, whatever its result holds, and so earns no star bonus
        // below.
        const int stars = fought.won ? starCount(fought.result) : 0;
        const msg::FightFinish report = fightReport(fought.result, sumsOf(link_.user(), db, fought.result, stars));
        ASSERT_GT(fought.result.money, 0) << code << " drops coins";

        msg::FightFinish inflated = report;
        // The cast drops the fraction, so adding 1 gives the smallest whole claim above the limit:
        // 1234.7 becomes 1235, and 1234 becomes 1235 as well.
        inflated.dwGetMoney = static_cast<int>(most(stage, false, stars, lasted)) + 1;
        const int before = link_.user().money;
        // The inflated report goes first, since an accepted one would close the battle and leave
        // the honest one nothing to answer.
        const Answer refused = link_.ask(inflated);
        EXPECT_TRUE(refused.refused()) << code << " claimed " << inflated.dwGetMoney;
        EXPECT_EQ(refused.ack->resMst.ret, FailType::SYSTEM_ERROR);
        EXPECT_EQ(link_.user().money, before) << code << ": nothing granted";

        // What the server pays on top of the reported gold: only the part of the star gold that
        // exceeds its base, so a total of 120 over a base of 100 adds 20. It is worked out before
        // the booking, from the record that the server will use.
        const int bonus = stars > 0 ? PublicMethod::starGold(link_.user(), db, stage, stars).total -
                                          PublicMethod::baseStarGold(stage, stars)
                                    : 0;
        EXPECT_FALSE(link_.ask(report).refused()) << code << " earned " << report.dwGetMoney;
        EXPECT_EQ(link_.user().money, before + report.dwGetMoney + bonus) << code << ": booked unchanged";
    }
}

// Reports that no battle can have made, as a client written against the protocol might send them: nothing is paid.
TEST_F(Reports, ReportsThatNoBattleCanHaveMadeAreRefused) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const db::Stage& stage = db.taskInfo.at("task20");
    const server::StageClock clock = server::stageClock(db, stage);
    // Builds a plain report with the first `stars` flags set: 2 gives {1, 1, 0}, while 0 gives a
    // loss with no flags. The clamp keeps the fill within the three flags, whatever score is
    // passed.
    const auto report = [&](int stars) {
        std::vector<int> flags(3, 0);
        std::fill_n(flags.begin(), std::clamp(stars, 0, 3), 1);
        return msg::FightFinish{
            .dwMission = stage.id, .dwScore = stars, .stars = stars > 0 ? flags : std::vector<int>{}};
    };
    // Starts from the two-star win and spoils it in one respect, so that a case shows just what it
    // changes.
    const auto changed = [&](std::function<void(msg::FightFinish&)> change) {
        msg::FightFinish hostile = report(2);
        change(hostile);
        return hostile;
    };
    // Two stars: a win that is no sweep of the three-starred stage. The clock moves once, for the third.
    const std::vector<std::pair<const char*, msg::FightFinish>> cases{
        {"a win at once", report(2)},
        {"a timed chest before its wave", changed([&](msg::FightFinish& r) {
             r = report(0);
             r.passTimeBox = {1};
         })},
        {"a win before the waves are over", report(2)},
        {"stars beyond three", changed([](msg::FightFinish& r) { r.dwScore = kMost; })},
        {"a negative score", changed([](msg::FightFinish& r) { r.dwScore = -1; })},
        {"negative gold", changed([](msg::FightFinish& r) { r.dwGetMoney = -1; })},
        {"the most gold", changed([](msg::FightFinish& r) { r.dwGetMoney = kMost; })},
        {"four star flags", changed([](msg::FightFinish& r) {
             r.stars = {1, 1, 0, 1};
         })},
        {"another stage", changed([](msg::FightFinish& r) { r.dwMission = kMost; })},
    };
    ASSERT_FALSE(link_.ask(msg::EnterStage{StageEntry::campaign, stage.id}).refused());
    // A copy, not a reference: the link's record changes with the accepted report, and the last
    // check still needs the old money.
    const User before = link_.user();
    for (const auto& [what, hostile] : cases) {
        // The order of the cases matters. Those before this one are sent in the moment of entry,
        // this one and those after it 5 s short of the quickest win.
        if (std::string_view(what) == "a win before the waves are over") spend(clock.quickestWin - 5);
        EXPECT_TRUE(link_.ask(hostile).refused()) << what;
        EXPECT_EQ(link_.user().money, before.money) << what;
        EXPECT_EQ(link_.user().diamond, before.diamond) << what;
        EXPECT_EQ(link_.user().exp, before.exp) << what;
    }
    // Makes up the missing 5 s, so the clock stands at the quickest win and the same two-star
    // report that was refused twice is now accepted.
    spend(5);
    EXPECT_FALSE(link_.ask(report(2)).refused()) << "the battle stayed open for its true report";
    EXPECT_TRUE(link_.ask(report(2)).refused()) << "and is reported once";

    // The arena's champion, whose hull the lineup cannot sink in a moment.
    server_.admin(serverClock_.now(), "arena-rank 2");
    // The first player of the lobby's list is taken as the champion, and the duel must be entered
    // under that role before it can be reported.
    const auto lobby = link_.ask(msg::EntryArenaSceneMessage{}).find<msg::ArenaDataMessage>();
    ASSERT_TRUE(lobby.has_value());
    const std::string champion = lobby->lobby.playerInfo.front().roleId;
    ASSERT_FALSE(link_.ask(msg::EntryFightMessage{champion}).refused());
    for (const msg::DuelOutcome outcome : {msg::DuelOutcome::win, msg::DuelOutcome::draw})
        EXPECT_TRUE(link_.ask(msg::PvpFightFinish{outcome, champion}).refused()) << static_cast<int>(outcome);
    // The two-star report names no gold of its own, so the whole gain is its star bonus. Any more
    // would mean that a refused duel or report had paid.
    EXPECT_EQ(link_.user().money, before.money + PublicMethod::starGold(link_.user(), db, stage, 2).total -
                                      PublicMethod::baseStarGold(stage, 2));
}

/// An activity battle as the battle scene ends it: its stars come from the kills.
BattleResult activityBattle(const Database& database, User player, const db::ActivityStage& stage, double& seconds) {
    // `player` is a copy, so the activity marks set here choose the battle without touching the
    // link's record.
    player.isActivity = true;
    player.ActivityCode = stage.code;
    // The result points to `stage` and does not copy it, so the caller's row has to outlive the
    // result.
    BattleResult result{.stage = &stage, .activity = true};
    {
        // The tally is read while the run still lives. The block then destroys the run before the
        // engine takes its step.
        battle::BattleRun run(database, player, std::nullopt, PublicMethod::makeLoadout(player),
                              {.seed = 5, .timeLimit = 300});
        const battle::RunResult ran = run.run();
        seconds = ran.seconds;
        result.money = static_cast<int>(run.stage().tally().money);
        if (ran.clear == 1) {
            const int killed = run.stage().tally().killed;
            // The first star is the win itself, the others are thresholds of kills: with 50 and
            // 80, a win with 60 kills gives two stars. Without a clear no star is set, however
            // many were killed.
            result.stars = {true, killed >= stage.star2, killed >= stage.star3};
        }
    }
    engine().step();
    return result;
}

TEST_F(Reports, HonestActivityReportsAreBookedAndInflatedOnesRefused) {
    int played = 0;
    for (const db::ActivityStage& stage : db.activity) {
        const std::optional<int> series = PublicMethod::getTaskId(db, stage.code);
        // A stage that belongs to no series gets the end iterator, so one test below skips it
        // together with the series that are not open or have no entries left.
        const auto open = series ? link_.user().openActivity.find(*series) : link_.user().openActivity.end();
        if (open == link_.user().openActivity.end() || open->second <= 0) continue;
        if (link_.ask(msg::EnterStage{StageEntry::activity, stage.id}).refused()) continue;
        double seconds = 0;
        const BattleResult result = activityBattle(db, link_.user(), stage, seconds);
        const double lasted = spend(seconds);
        User reporter = link_.user();
        // The link's record does not carry the stage that was played, so the report is built from
        // a copy that names it.
        reporter.ActivityCode = stage.code;
        const int stars = starCount(result);
        const msg::ActivFinish report =
            *activityReport(reporter, db, result, sumsOf(reporter, db, result, stars), stars > 0);
        ASSERT_GT(result.money, 0) << stage.code << " drops coins";

        msg::ActivFinish inflated = report;
        inflated.dwGetMoney = static_cast<int>(most(stage, true, stars, lasted)) + 1;
        const int before = link_.user().money;
        EXPECT_TRUE(link_.ask(inflated).refused()) << stage.code << " claimed " << inflated.dwGetMoney;
        EXPECT_EQ(link_.user().money, before);

        EXPECT_FALSE(link_.ask(report).refused()) << stage.code << " earned " << report.dwGetMoney;
        // Unlike in the campaign, nothing is added to the reported gold.
        EXPECT_EQ(link_.user().money, before + report.dwGetMoney) << stage.code;
        // Only stages that were entered and checked to the end count, and three of them are
        // enough.
        if (++played == 3) break;
    }
    EXPECT_GT(played, 0) << "an activity is open on the test's day";
}

struct EndlessRun {
    msg::EndlessFinish report;
    double seconds = 0;
};

/// An endless run until the ship falls or the time runs out, reported as the endless result reports it.
EndlessRun endlessRun(const Database& database, User player) {
    // This mark on the copied player makes the run an endless one.
    player.EndlessFag = 1;
    EndlessRun run;
    {
        battle::BattleRun battle(database, player, std::nullopt, PublicMethod::makeLoadout(player),
                                 {.seed = 9, .timeLimit = 240});
        run.seconds = battle.run().seconds;
        const battle::Stage& field = battle.stage();
        run.report = {.score = static_cast<int>(field.tally().score),
                      .waveNum = field.waves().currIndex,
                      .money = static_cast<int>(field.tally().money)};
        for (const battle::DebrisDrop& drop : field.dropArr()) {
            const db::Material& row = database.material.at(drop.code);
            // Fragments are reported with the player's bonus already applied, whereas the coins
            // above are reported raw and get theirs when the server books them.
            run.report.item.push_back({row.id, PublicMethod::endlessFragments(player, database, drop.num).total});
        }
    }
    engine().step();
    return run;
}

TEST_F(Reports, AnHonestEndlessRunIsBookedAndInflatedOnesRefused) {
    link_.ask(msg::ReqEnterEndless{});
    const EndlessRun run = endlessRun(db, link_.user());
    // Sets the ground for the cases below: the run must have got somewhere, and the fragment case
    // changes the first item, which an empty list would not have.
    ASSERT_GT(run.report.waveNum, 3);
    ASSERT_FALSE(run.report.item.empty());
    const double lasted = spend(run.seconds);
    // Taken from the record before anything is booked and from the time on the server's clock, as
    // the server would judge the report.
    const server::EndlessLimit limit = server::mostOfEndless(db, link_.user(), lasted, run.report.waveNum, false);
    // Sends a copy with one field changed, checks that neither money nor material moved, and tells
    // whether it was refused. The run itself stays open for the honest report.
    const auto refused = [&](const std::function<void(msg::EndlessFinish&)>& change) {
        msg::EndlessFinish inflated = run.report;
        change(inflated);
        const User before = link_.user();
        const bool refused = link_.ask(inflated).refused();
        EXPECT_EQ(link_.user().money, before.money);
        EXPECT_EQ(link_.user().material, before.material);
        return refused;
    };
    EXPECT_TRUE(refused([&](msg::EndlessFinish& report) { report.money = static_cast<int>(limit.haul.coins) + 1; }));
    EXPECT_TRUE(refused([&](msg::EndlessFinish& report) { report.score = static_cast<int>(limit.haul.score) + 1; }));
    EXPECT_TRUE(refused([&](msg::EndlessFinish& report) { report.waveNum = limit.waves + 1; }));
    EXPECT_TRUE(refused([](msg::EndlessFinish& report) { report.item.front().goodNum = 999999; }));

    // The expected money is worked out from this earlier record, so the booking itself cannot
    // shift the bonus that it is compared with.
    const User before = link_.user();
    EXPECT_FALSE(link_.ask(run.report).refused()) << "waves " << run.report.waveNum << ", money " << run.report.money;
    EXPECT_EQ(link_.user().money, before.money + PublicMethod::endlessMoney(before, db, run.report.money).total);
}

}  // namespace
}  // namespace ms::bot
