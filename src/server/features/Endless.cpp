// The endless mode: a run is opened, reported once, and placed on the leaderboard of the player and his friends.

#include <algorithm>
#include <array>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Results.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/Earnings.h"
#include "app/rules/Inventory.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Vip.h"
#include "server/FightLimits.h"
#include "server/Hooks.h"
#include "server/features/CarnivalCount.h"

namespace ms::server {

namespace {

constexpr int kLeastOnBoard = 8;
/// Runs a day that earn fragments, before the VIP privilege adds its own.
constexpr int kRewardRunsPerDay = 10;
constexpr auto kOverclaimed = "战斗结果与关卡不符";

struct EndlessState {
    static constexpr auto kName = "endless";
    bool running = false;
    double enteredAt = 0;  ///< What a run can earn grows with its length.
    int week = 0;          ///< The `Date::weekNumber` that `weekRecord` belongs to.
    int weekRecord = 0;
    int highRecord = 0;
    int waveNum = 0;
    double weekRecordTime = 0;
    /// The record of the week before `week`, which the places of that week are settled by.
    int lastWeek = 0;
    int lastWeekRecord = 0;
    double lastWeekRecordTime = 0;
    /// The weeks ended first, second and third on the friend board, up to `medalsWeek`.
    std::array<int, 3> medals{};
    int medalsWeek = 0;
    /// The rewarded runs finished on `rewardDay`, a `Date::dayNumber`; whether the open run is one of them.
    int rewardDay = 0;
    int rewardRunsUsed = 0;
    bool rewarded = false;
    MS_FIELDS(running, enteredAt, week, weekRecord, highRecord, waveNum, weekRecordTime, lastWeek, lastWeekRecord,
              lastWeekRecordTime, medals, medalsWeek, rewardDay, rewardRunsUsed, rewarded)
};

/// A record of any other week counts as none.
int weekRecordOf(const EndlessState& state, int week) {
    if (state.week == week) return state.weekRecord;
    return state.lastWeek == week ? state.lastWeekRecord : 0;
}

double weekRecordTimeOf(const EndlessState& state, int week) {
    return state.week != week && state.lastWeek == week ? state.lastWeekRecordTime : state.weekRecordTime;
}

/// A record of a new week keeps the one before it, for that week's places.
void startWeek(EndlessState& state, int week) {
    if (state.week == week) return;
    state.lastWeek = state.week;
    state.lastWeekRecord = state.weekRecord;
    state.lastWeekRecordTime = state.weekRecordTime;
    state.week = week;
    state.weekRecord = 0;
}

/// The lineup as the leaderboard's card shows it.
std::vector<TeamMember> lineupOf(const User& user, const Database& database) {
    std::vector<TeamMember> lineup;
    for (const Seat seat : kSeats) {
        const Hero* hero = user.heroAt(seat);
        const db::Gun* row = hero ? database.guns.find(hero->id) : nullptr;
        lineup.push_back(row ? TeamMember{row->id, hero->lv, hero->star, hero->gradeIndex} : TeamMember{});
    }
    return lineup;
}

EndlessEntry entryOf(const Player& player, int week, const Database& database) {
    const auto& state = player.states.get<EndlessState>();
    const User& user = player.user;
    return {.name = player.id(),
            .icon = user.pic,
            .playerId = user.name,
            .weekRecord = weekRecordOf(state, week),
            .highRecord = state.highRecord,
            .waveNum = state.waveNum,
            .weekRecordTime = static_cast<std::int64_t>(weekRecordTimeOf(state, week)),
            .first = state.medals[0],
            .second = state.medals[1],
            .third = state.medals[2],
            .power = user.power,
            .defense = user.defense,
            .item = lineupOf(user, database)};
}

/// The player and his friends, best first in that week; of equal scores, the earlier one.
std::vector<EndlessEntry> leaderboard(Request& request, int week) {
    const Database& database = request.db();
    std::vector<EndlessEntry> board{entryOf(request.player(), week, database)};
    for (const FriendRecord& friendRecord : request.user().GEnergyfriend) {
        if (const Player* other = request.findPlayer(friendRecord.friendID)) {
            board.push_back(entryOf(*other, week, database));
        }
    }
    // A player with few friends races the bots, so that the board is never empty.
    for (const Player* other : request.everyone()) {
        if (std::ssize(board) >= kLeastOnBoard) break;
        if (other->isBot() && std::ranges::find(board, other->id(), &EndlessEntry::name) == board.end()) {
            board.push_back(entryOf(*other, week, database));
        }
    }
    std::ranges::stable_sort(board, [](const EndlessEntry& a, const EndlessEntry& b) {
        return a.weekRecord != b.weekRecord ? a.weekRecord > b.weekRecord : a.weekRecordTime < b.weekRecordTime;
    });
    return board;
}

std::vector<EndlessEntry> leaderboard(Request& request) {
    return leaderboard(request, request.today().weekNumber());
}

int placeOf(const std::vector<EndlessEntry>& board, const std::string& id) {
    const auto own = std::ranges::find(board, id, &EndlessEntry::name);
    return static_cast<int>(own - board.begin()) + 1;
}

/// The medals count for the missions as the board shows them.
void countMedals(Request& request, const std::array<int, 3>& medals) {
    for (int place = 1; place <= std::ssize(medals); ++place) {
        PublicMethod::updateTask(request.user(), request.db(), TaskCode::endlessMedals,
                                 {.num = medals[place - 1], .ranking = place});
    }
}

/// The last week that ended with a record of the player's earns its medal once, by his place among his friends then.
void settleLastWeek(Request& request) {
    const int thisWeek = request.today().weekNumber();
    auto& state = request.state<EndlessState>();
    const int ended = state.week < thisWeek ? state.week : state.lastWeek;
    if (ended <= state.medalsWeek || weekRecordOf(state, ended) <= 0) return;
    state.medalsWeek = ended;
    const int place = placeOf(leaderboard(request, ended), request.player().id());
    if (place > std::ssize(state.medals)) return;
    ++state.medals[place - 1];
    countMedals(request, state.medals);
}

/// The rewarded runs left today; the record keeps the count that the board sends.
int rewardRunsLeft(Request& request) {
    auto& state = request.state<EndlessState>();
    const int today = request.today().dayNumber();
    if (state.rewardDay != today) {
        state.rewardDay = today;
        state.rewardRunsUsed = 0;
    }
    const int runs = kRewardRunsPerDay + PublicMethod::judgeVipCond(request.db(), request.user().vipLv).endlessNum;
    const int left = std::max(0, runs - state.rewardRunsUsed);
    request.quietly([&](User& user) { user.EndlessFag = left; });
    return left;
}

void enterEndless(Request& request, const msg::ReqEnterEndless&) {
    request.withoutAck();
    require(request.user().teams[Seat::mainGeneral] != 0, "主将台上必须有一名武将");
    auto& state = request.state<EndlessState>();
    state.running = true;
    state.enteredAt = request.now();
    state.rewarded = rewardRunsLeft(request) > 0;
}

/// The fragments, which come with their bonuses, as the client adds them to its bag. Only those that the waves
/// drop, each kind once and no more than the waves that the time allowed could drop.
std::vector<Reward> fragmentsOf(Request& request, const std::vector<GoodsCount>& items,
                                const std::map<std::string, int>& most) {
    std::vector<Reward> fragments;
    for (const GoodsCount& item : items) {
        const db::Material& row = found(request.db().material.findById(item.id), FailType::SYSTEM_ERROR);
        const auto limit = most.find(row.code);
        require(limit != most.end() && item.goodNum >= 0, FailType::SYSTEM_ERROR, kOverclaimed);
        require(std::ranges::none_of(fragments, [&](const Reward& other) { return other.code == row.code; }),
                FailType::SYSTEM_ERROR, kOverclaimed);
        require(item.goodNum <= PublicMethod::endlessFragments(request.user(), request.db(), limit->second).total,
                FailType::SYSTEM_ERROR, kOverclaimed);
        fragments.push_back(Reward::material(row.code, item.goodNum));
    }
    return fragments;
}

/// Refuses money, score or waves beyond what the endless waves could have given in the run's time.
void requireEarnable(const msg::EndlessFinish& report, const EndlessLimit& limit) {
    require(report.waveNum <= limit.waves && report.money <= limit.haul.coins && report.score <= limit.haul.score,
            FailType::SYSTEM_ERROR, kOverclaimed);
}

void endlessFinish(Request& request, const msg::EndlessFinish& report) {
    auto& state = request.state<EndlessState>();
    require(state.running, "这场战斗已经结算过了");
    require(report.score >= 0 && report.money >= 0 && report.waveNum >= 0, FailType::SYSTEM_ERROR);
    state.running = false;
    User& user = request.user();
    const bool doubled = request.state<DoubleDrops>().spendOn(state.enteredAt);
    const EndlessLimit limit =
        mostOfEndless(request.db(), user, request.now() - state.enteredAt, report.waveNum, doubled);
    requireEarnable(report, limit);
    // The waves of a run without reward drop no fragments.
    require(state.rewarded || report.item.empty(), FailType::SYSTEM_ERROR, kOverclaimed);
    const auto fragments = fragmentsOf(request, report.item, limit.fragments);
    if (state.rewarded) ++state.rewardRunsUsed;
    request.quietly([&](User& user) {
        for (const Reward& fragment : fragments) PublicMethod::grant(user, request.db(), fragment);
    });
    request.grant(Reward::gold(PublicMethod::endlessMoney(user, request.db(), report.money).total));
    PublicMethod::countEndlessRun(user, request.db(), report.score, report.waveNum);
    countCarnivalDeed(request, db::CarnivalType::endlessWave, report.waveNum);

    const int score = PublicMethod::endlessScore(user, request.db(), report.score).total;
    const int week = request.today().weekNumber();
    msg::EndlessFinishBack back;
    if (score > weekRecordOf(state, week)) {
        startWeek(state, week);
        state.weekRecord = score;
        state.waveNum = report.waveNum;
        state.weekRecordTime = request.now();
        back.weekRecord = 1;
    }
    if (score > state.highRecord) {
        state.highRecord = score;
        back.highRecord = 1;
    }
    back.ranking = placeOf(leaderboard(request), request.player().id());
    request.quietly([&](User& user) { user.ranking = back.ranking; });
    request.reply(back);
}

void sendLeaderboard(Request& request, const msg::ReqEndlessInfo&) {
    request.withoutAck();
    auto board = leaderboard(request);
    const int place = placeOf(board, request.player().id());
    request.quietly([&](User& user) {
        user.ranking = place;
        user.friendInfo = board;
    });
    countMedals(request, request.state<EndlessState>().medals);
    request.reply(msg::FriendEndless{place, rewardRunsLeft(request), std::move(board)});
}

const Registration registration("endless", [](Hooks& hooks) {
    hooks.on(enterEndless);
    hooks.on(endlessFinish);
    hooks.on(sendLeaderboard);
    hooks.onNewDay(settleLastWeek);
});

}  // namespace
}  // namespace ms::server
