// The gold mine: the generals sent into it dig gold by the clock, up to a capacity that grows with the player's
// level, and the gold waits there until it is collected.

#include <algorithm>
#include <cmath>
#include <set>

#include "app/net/messages/City.h"
#include "app/net/messages/GoldMine.h"
#include "app/net/messages/HubState.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/GoldMine.h"
#include "app/rules/MissionProgress.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

constexpr double kSecondsPerHour = 3600;

struct MineState {
    static constexpr auto kName = "mine";
    std::vector<int> workers;  ///< General indices, in the order that they were sent.
    double stored = 0;         ///< Gold, with the fraction that the last hour left.
    double since = 0;          ///< When `stored` was last brought up to date; 0 before the first dispatch.
    MS_FIELDS(workers, stored, since)
};

/// A general who has left the roster since he was sent stops digging.
void dropLostWorkers(const User& user, MineState& mine) {
    std::erase_if(mine.workers, [&user](int index) { return !user.findHero(index); });
}

/// Brings the stored gold up to now, and raises or lowers the full flag.
void accrue(Request& request) {
    auto& mine = request.state<MineState>();
    User& user = request.user();
    const int capacity = PublicMethod::mineCapacity(user, request.db());
    if (mine.since > 0 && request.now() > mine.since) {
        dropLostWorkers(user, mine);
        const double hourly =
            PublicMethod::mineShownYield(user, request.db(), PublicMethod::mineYield(user, request.db(), mine.workers));
        const double hours = (request.now() - mine.since) / kSecondsPerHour;
        mine.stored = std::min<double>(capacity, mine.stored + hourly * hours);
    }
    mine.since = request.now();
    // A mine that holds nothing is never full, even with no room at all.
    user.isUpperLimit = capacity > 0 && mine.stored >= capacity ? 1 : 0;
}

/// An empty mine has nothing to bring up to date: the dispatch that fills it starts its clock.
void catchUp(Request& request) {
    if (!request.player().states.get<MineState>().workers.empty()) accrue(request);
}

int wholeGold(const MineState& mine) {
    return static_cast<int>(std::floor(mine.stored));
}

void requireOpen(Request& request) {
    require(PublicMethod::isAvailable(request.user(), request.db(), Feature::goldMine), "黄金矿洞尚未开启");
}

msg::ReqGoldHoleResult mineOf(Request& request) {
    const auto& mine = request.state<MineState>();
    return {mine.workers, PublicMethod::mineCapacity(request.user(), request.db()), wholeGold(mine)};
}

void enterMine(Request& request, const msg::ReqGoldHole&) {
    requireOpen(request);
    accrue(request);
    request.reply(mineOf(request));
}

void dispatch(Request& request, const msg::DispatchHeroToMinehole& order) {
    requireOpen(request);
    accrue(request);
    const std::set<int> distinct(order.heroIndex.begin(), order.heroIndex.end());
    require(distinct.size() == order.heroIndex.size(), FailType::HERO_INDEX_NOT_EXIST);
    for (const int index : order.heroIndex) {
        require(request.user().findHero(index) != nullptr, FailType::HERO_INDEX_NOT_EXIST);
    }
    request.state<MineState>().workers = order.heroIndex;
    // The client's record learns of the new crew from the mine's state, ahead of the acknowledgement.
    request.reply(mineOf(request));
}

void harvest(Request& request, const msg::GetGoldMine& order) {
    requireOpen(request);
    accrue(request);
    auto& mine = request.state<MineState>();
    require(order.produce > 0 && order.produce <= wholeGold(mine), FailType::GOLD_MINE_PRODUCE_ERROR);
    mine.stored -= order.produce;
    request.grant(Reward::gold(order.produce));
    request.user().isUpperLimit = 0;
    PublicMethod::updateTask(request.user(), request.db(), TaskCode::mineHarvest);
}

/// mine-gold GOLD: fills the mine with that much, up to its capacity.
void fillMine(Request& request, Arguments& arguments) {
    accrue(request);
    const int capacity = PublicMethod::mineCapacity(request.user(), request.db());
    request.state<MineState>().stored = std::min(arguments.number(), capacity);
    accrue(request);
}

const Registration registration("mine", [](Hooks& hooks) {
    hooks.on(enterMine);
    hooks.on(dispatch);
    hooks.on(harvest);
    hooks.onCatchUp(catchUp);
    hooks.command("mine-gold GOLD", fillMine);
});

}  // namespace
}  // namespace ms::server
