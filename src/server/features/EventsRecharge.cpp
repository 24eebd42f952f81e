// The events count recharges wherever they come from, by watching the player's total of recharged diamonds grow.

#include <algorithm>

#include "app/rules/Vip.h"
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
    state.rechargedToday += diamonds;
    state.heroProgress += diamonds;
    const int today = request.today().dayNumber();
    if (std::ranges::count(state.rechargeDays, today) == 0) state.rechargeDays.push_back(today);
    const int tier = tierOf(request.db(), diamonds);
    if (tier > 0 && std::ranges::count(state.tiers, tier) == 0) state.tiers.push_back(tier);
}

/// As a purchase credits it, for trying the events without the store.
void recharged(Request& request, Arguments& arguments) {
    User& user = request.user();
    const int diamonds = arguments.number(1);
    user.diamond += diamonds;
    user.rechargeDiamond += diamonds;
    user.vipLv = std::max(user.vipLv, PublicMethod::vipLevelFor(request.db(), user.rechargeDiamond));
}

const Registration registration("eventRecharges", [](Hooks& hooks) {
    hooks.afterRequest(countRecharge);
    hooks.command("charged DIAMONDS", recharged);
});

}  // namespace
}  // namespace ms::server::events
