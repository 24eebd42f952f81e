#pragma once

// The recharge events, shared by the files Events*.cpp: what each player keeps, and the calendar that opens and
// closes the events.
//
// The rebate, VIP, level, fund, hero, limited-purchase and tier events run for good. The meals come each day. The
// login days and the daily discount run for the first week of a player, and are gone three days after. The
// recharge days and the three rankings run by the calendar week: a ranking is decided on Saturday at midnight, and
// its prizes can be claimed until the week is out.

#include "app/db/ServerRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/HubState.h"
#include "server/Request.h"

namespace ms::server::events {

using db::EventType;

constexpr int kOpeningDays = 7;
/// How long the opening events stay on show after they have ended.
constexpr int kLingeringDays = 3;
/// Ranks beyond this are not on the board.
constexpr int kRankedPlaces = 100;

/// The purchases of a limited buy that a day offers; none for a row that the terms leave out.
inline int dayLimitOf(const Database& database, const db::GiftRecharge& row) {
    const std::map<int, int>& limits = database.serverTerms->dayLimits;
    const auto found = limits.find(row.id);
    return found == limits.end() ? 0 : found->second;
}

struct EventsState {
    static constexpr auto kName = "events";

    /// The day number of the player's first day, from which the opening events count.
    int firstDay = 0;
    /// The day that the daily counts belong to.
    int day = 0;
    int rechargedToday = 0;
    /// By row, the limited purchases of the player's own limit made today.
    std::map<int, int> boughtToday;
    /// The week that the weekly counts belong to.
    int week = 0;
    std::vector<int> rechargeDays;
    /// By ranking type, the place that the player held when the ranking was decided.
    std::map<int, int> ranks;
    /// By type, the rows claimed or bought; for the fund, its steps from 0.
    std::map<int, std::vector<int>> claimed;
    bool fundBought = false;
    /// Diamonds recharged since the hero event began.
    int heroProgress = 0;
    /// The tiers recharged, by their price.
    std::vector<int> tiers;

    MS_FIELDS(firstDay, day, rechargedToday, boughtToday, week, rechargeDays, ranks, claimed, fundBought, heroProgress,
              tiers)
};

/// For the limits that the whole server shares.
struct SharedBuys {
    static constexpr auto kName = "eventBuys";

    int day = 0;
    std::map<int, int> sold;
    MS_FIELDS(day, sold)
};

/// The player's state, its daily and weekly counts begun afresh when their day or week has turned.
EventsState& eventsState(Request& request);
SharedBuys& sharedBuys(Request& request);

// The calendar

/// From 1 on the player's first day.
int openingDay(Request& request);
/// Seconds from now to the midnight that ends the player's opening day `day`.
double secondsToOpeningDayEnd(Request& request, int day);
double secondsToWeekEnd(Request& request);
/// 0 once the week's ranking is decided.
double secondsToRankingEnd(Request& request);
/// True once the event is no longer shown.
bool isGone(Request& request, EventType type);
/// The types that are gone, in order.
std::vector<int> goneTypes(Request& request);

/// The player's place in one of the three rankings; 0 when not on the board.
int rankOf(Request& request, EventType type);

// Rows and claims

std::vector<const db::GiftRecharge*> rowsOf(const Database& database, EventType type);
const db::GiftRecharge& rowOf(Request& request, EventType type, int id);
bool isClaimed(EventsState& state, EventType type, int id);
/// Refuses a second claim, and records the first.
void markClaimed(EventsState& state, EventType type, int id);

/// The state of one event as the pages read it.
msg::SendRechargeGainedCodes stateOf(Request& request, EventType type);

}  // namespace ms::server::events
