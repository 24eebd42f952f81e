// What the pages of the recharge events are told: the claimed rows of an event and its counts, one event at a time,
// and which events are gone.

#include <algorithm>

#include "app/net/messages/Events.h"
#include "app/rules/RechargeChecks.h"
#include "server/Hooks.h"
#include "server/features/Events.h"

namespace ms::server::events {
namespace {

// Both ends are accepted; a new event type above the last needs this range widened before its page
// can ask for it.
constexpr int kFirstType = 1;
constexpr int kLastType = 14;

using Info = std::vector<RechargeCount>;

// The fraction is cut off, so 59.9 seconds are told as 59.
int seconds(double value) {
    return static_cast<int>(value);
}

/// The meal whose hour it is, or 0.
int openMeal(Request& request) {
    for (const db::GiftRecharge* row : rowsOf(request.db(), EventType::mealEnergy)) {
        if (row->energyTime && PublicMethod::isMealTime(*row->energyTime, request.today())) return row->id;
    }
    return 0;
}

// Tells what is left, not what was bought. Both sources are fetched through their accessors first,
// so yesterday's counts are already gone.
Info limitedLeft(Request& request) {
    EventsState& state = eventsState(request);
    const SharedBuys& shared = sharedBuys(request);
    Info left;
    for (const db::GiftRecharge* row : rowsOf(request.db(), EventType::limitedBuy)) {
        const auto& bought = row->isOwnLimit() ? state.boughtToday : shared.sold;
        // Uses find rather than indexing, since the shared counts are const here and a mere look
        // should add no entries.
        const auto count = bought.find(row->id);
        const int limit = dayLimitOf(request.db(), *row);
        // With a limit of 5 and 2 bought, 3 are left. The floor of 0 covers a limit that is lower
        // than what was already sold.
        left.push_back({row->id, std::max(0, limit - (count == bought.end() ? 0 : count->second))});
    }
    return left;
}

// The pairs have no fixed meaning: what each number stands for depends on the type and its
// position, so the order within a case must match what the page reads.
Info infoOf(Request& request, EventType type) {
    EventsState& state = eventsState(request);
    switch (type) {
        case EventType::mealEnergy: return {{openMeal(request), 0}};
        case EventType::loginReward:
            // The first number runs to the end of day 7, the second to the end of day 10, when the
            // event disappears.
            return {{seconds(secondsToOpeningDayEnd(request, kOpeningDays)),
                     seconds(secondsToOpeningDayEnd(request, kOpeningDays + kLingeringDays))}};
        case EventType::growthFund: return {{0, state.fundBought ? 1 : 0}};
        case EventType::dailyDiscount:
            // The first pair is the opening day and the seconds until the event ends; the second
            // carries today's recharge in its second number.
            return {{openingDay(request), seconds(secondsToOpeningDayEnd(request, kOpeningDays))},
                    {0, state.rechargedToday}};
        case EventType::heroEvent: {
            // Without a hero row the list is empty, not a pair of zeros.
            const db::GiftRecharge* row = PublicMethod::heroEventRow(request.db());
            return row ? Info{{row->id, state.heroProgress}} : Info{};
        }
        case EventType::rechargeDays:
            return {{seconds(secondsToWeekEnd(request)), static_cast<int>(state.rechargeDays.size())}};
        case EventType::rank1:
        case EventType::rank2:
        case EventType::rank3:
            // At the weekend the first number is 0 and the second is the time left to claim the
            // prizes.
            return {{seconds(secondsToRankingEnd(request)), seconds(secondsToWeekEnd(request))},
                    {0, rankOf(request, type)}};
        case EventType::limitedBuy: return limitedLeft(request);
        case EventType::firstOfTier: {
            Info tiers;
            for (int tier : state.tiers) tiers.push_back({tier, 0});
            return tiers;
        }
        // The remaining events have no counts of their own; their pages get the claimed rows
        // alone.
        default: return {};
    }
}

void tellEvent(Request& request, const msg::RecvEnterRechargeActivity& order) {
    // The number comes from the client, so its range is checked before it is turned into an event
    // type.
    require(order.type >= kFirstType && order.type <= kLastType, FailType::ACTIVITY_ID_NOT_FOUND);
    request.reply(stateOf(request, static_cast<EventType>(order.type)));
}

void noteGoneEvents(Request& request) {
    std::vector<int> gone = goneTypes(request);
    // The list is written only when it differs, so the user stays untouched on most calls.
    if (request.user().pastActivity != gone) request.user().pastActivity = std::move(gone);
}

const Registration registration("events", [](Hooks& hooks) {
    hooks.onCatchUp(noteGoneEvents);
    hooks.on(tellEvent);
});

}  // namespace

// The pointers lead into the database's own table, in table order, and hold only while that table
// is not changed.
std::vector<const db::GiftRecharge*> rowsOf(const Database& database, EventType type) {
    std::vector<const db::GiftRecharge*> rows;
    for (const db::GiftRecharge& row : database.giftRecharge) {
        if (row.type == type) rows.push_back(&row);
    }
    return rows;
}

// An id is sought only among the rows of its type, so an id from another event is refused. The
// reference is to the database row and outlives the local list.
const db::GiftRecharge& rowOf(Request& request, EventType type, int id) {
    const auto rows = rowsOf(request.db(), type);
    const auto row = std::ranges::find(rows, id, &db::GiftRecharge::id);
    require(row != rows.end(), FailType::ACTIVITY_ID_NOT_FOUND);
    return **row;
}

// A type with no claims yet has no entry, and asking does not create one.
bool isClaimed(EventsState& state, EventType type, int id) {
    const auto claimed = state.claimed.find(static_cast<int>(type));
    return claimed != state.claimed.end() && std::ranges::count(claimed->second, id) > 0;
}

// Check and record are one step, so callers test the event's condition first: a claim refused for
// that reason must not be recorded.
void markClaimed(EventsState& state, EventType type, int id) {
    require(!isClaimed(state, type, id), "已经领取过了");
    state.claimed[static_cast<int>(type)].push_back(id);
}

msg::SendRechargeGainedCodes stateOf(Request& request, EventType type) {
    // Fetching the state first applies the day and week resets, so expired claims are not told.
    EventsState& state = eventsState(request);
    const auto claimed = state.claimed.find(static_cast<int>(type));
    return {static_cast<int>(type), claimed == state.claimed.end() ? std::vector<int>{} : claimed->second,
            infoOf(request, type)};
}

}  // namespace ms::server::events
