// When the recharge events run, the counts that start again each day and week, and the three rankings.

#include <algorithm>

#include "server/Player.h"
#include "server/features/Events.h"

namespace ms::server::events {
namespace {

constexpr int kDaysInWeek = 7;
/// Monday to Friday; Saturday and Sunday are for the prizes.
constexpr int kRankingDays = 5;

// Monday becomes 0 and Sunday 6, so "days left in the week" is a plain subtraction. A weekday() of
// 1 gives (1 + 6) % 7 = 0, and a weekday() of 0 gives 6.
int mondayBased(const Date& date) {
    return (date.weekday() + kDaysInWeek - 1) % kDaysInWeek;
}

/// What each ranking orders by; a player with none of it is not on the board.
double scoreOf(const User& user, EventType type) {
    switch (type) {
        // Experience only orders players of the same level, as long as it stays below 1e9: level
        // 30 with 500 experience scores 30.0000005.
        case EventType::rank1: return user.lv + user.exp / 1e9;
        case EventType::rank2: return user.power;
        case EventType::rank3: return user.rechargeDiamond;
        default: return 0;
    }
}

// Counts the players ahead instead of sorting the board. Equal scores go to the smaller id, so no
// two players share a place.
int liveRank(Request& request, EventType type) {
    const double mine = scoreOf(request.user(), type);
    if (mine <= 0) return 0;
    const std::string& me = request.player().id();
    int ahead = 0;
    for (const Player* other : request.everyone()) {
        if (other->id() == me) continue;
        const double theirs = scoreOf(other->user, type);
        if (theirs > mine || (theirs == mine && other->id() < me)) ++ahead;
    }
    // With 99 players ahead the place is 100; with 100 ahead it is 0, off the board.
    return ahead < kRankedPlaces ? ahead + 1 : 0;
}

}  // namespace

// The resets happen here, on access, so code that reads the daily or weekly counts must come
// through this function and not take the stored state directly.
EventsState& eventsState(Request& request) {
    EventsState& state = request.state<EventsState>();
    const Date today = request.today();
    if (state.firstDay == 0) state.firstDay = today.dayNumber();
    if (state.day != today.dayNumber()) {
        state.day = today.dayNumber();
        state.rechargedToday = 0;
        state.boughtToday.clear();
        // Of the claims, only the meals start again each day; the weekly ones are dropped below,
        // and the rest stay for good.
        state.claimed.erase(static_cast<int>(EventType::mealEnergy));
    }
    if (state.week != today.weekNumber()) {
        state.week = today.weekNumber();
        state.rechargeDays.clear();
        state.ranks.clear();
        for (EventType weekly : {EventType::rechargeDays, EventType::rank1, EventType::rank2, EventType::rank3})
            state.claimed.erase(static_cast<int>(weekly));
    }
    return state;
}

SharedBuys& sharedBuys(Request& request) {
    SharedBuys& buys = request.shared<SharedBuys>();
    if (buys.day != request.today().dayNumber()) buys = {request.today().dayNumber(), {}};
    return buys;
}

int openingDay(Request& request) {
    return request.today().dayNumber() - eventsState(request).firstDay + 1;
}

double secondsToOpeningDayEnd(Request& request, int day) {
    const Date today = request.today();
    // On opening day 5, asking for day 7 gives the rest of today plus two full days. A day already
    // past would come out negative and is raised to 0.
    return std::max(0, today.secondsToMidnight() + (day - openingDay(request)) * kSecondsPerDay);
}

double secondsToWeekEnd(Request& request) {
    const Date today = request.today();
    return today.secondsToMidnight() + (kDaysInWeek - 1 - mondayBased(today)) * kSecondsPerDay;
}

double secondsToRankingEnd(Request& request) {
    const Date today = request.today();
    // Friday leaves 0 further days, so the ranking ends at that midnight; Saturday gives -1 and
    // Sunday -2, which both return 0.
    const int daysLeft = kRankingDays - 1 - mondayBased(today);
    return daysLeft < 0 ? 0 : today.secondsToMidnight() + daysLeft * kSecondsPerDay;
}

bool isGone(Request& request, EventType type) {
    const bool opening = type == EventType::loginReward || type == EventType::dailyDiscount;
    // The login reward stays through day 10, the daily discount through day 7.
    const int lastDay = kOpeningDays + (type == EventType::loginReward ? kLingeringDays : 0);
    return opening && openingDay(request) > lastDay;
}

std::vector<int> goneTypes(Request& request) {
    std::vector<int> gone;
    for (EventType type : {EventType::loginReward, EventType::dailyDiscount}) {
        if (isGone(request, type)) gone.push_back(static_cast<int>(type));
    }
    return gone;
}

int rankOf(Request& request, EventType type) {
    if (secondsToRankingEnd(request) > 0) return liveRank(request, type);
    EventsState& state = eventsState(request);
    // The first call after the ranking has ended stores the place, even a 0; try_emplace keeps
    // that entry on later calls, until eventsState clears it in a new week.
    const auto frozen = state.ranks.try_emplace(static_cast<int>(type), liveRank(request, type));
    return frozen.first->second;
}

}  // namespace ms::server::events
