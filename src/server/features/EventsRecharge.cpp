// The events count recharges wherever they come from, by watching the player's total of recharged diamonds grow.

#include <algorithm>

#include "app/rules/Numbers.h"
#include "server/Hooks.h"
#include "server/features/Events.h"

namespace ms::server::events {
namespace {

/// The largest tier that a recharge of so many diamonds reaches, by its price; 0 for none.
int tierOf(const Database& database, int diamonds) {
    int tier = 0;
    int reached = 0;
    for (const db::GiftRecharge* row : rowsOf(database, EventType::firstOfTier)) {
        if (row->diamonds <= diamonds && row->diamonds > reached) {
            reached = row->diamonds;
            tier = row->rmb;
        }
    }
    return tier;
}

void countRecharge(Request& request) {
    const int diamonds = request.user().rechargeDiamond - request.before().rechargeDiamond;
    if (diamonds <= 0) return;
    EventsState& state = eventsState(request);
    state.rechargedToday = cappedSum(state.rechargedToday, diamonds);
    state.heroProgress = cappedSum(state.heroProgress, diamonds);
    const int today = request.today().dayNumber();
    if (std::ranges::count(state.rechargeDays, today) == 0) state.rechargeDays.push_back(today);
    const int tier = tierOf(request.db(), diamonds);
    if (tier > 0 && std::ranges::count(state.tiers, tier) == 0) state.tiers.push_back(tier);
}

const Registration registration("eventRecharges", [](Hooks& hooks) { hooks.afterRequest(countRecharge); });

}  // namespace
}  // namespace ms::server::events
