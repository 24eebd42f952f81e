// What a battle uses up as it goes: props, ram charges, and the stations that open after a result or for gold.

#include "app/db/Kinds.h"
#include "app/net/messages/Results.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "server/FightLimits.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

void takeProp(Request& request, msg::PropKind kind) {
    User& user = request.user();
    int& held = kind == msg::PropKind::doubleDrop ? user.doubleNum : user.resurgence;
    require(kind == msg::PropKind::doubleDrop || kind == msg::PropKind::revive, FailType::SYSTEM_ERROR);
    require(held > 0, FailType::ITEM_LESS);
    --held;
    if (kind == msg::PropKind::doubleDrop) request.state<DoubleDrops>().paidAt = request.now();
}

void useProp(Request& request, const msg::ReqUseProp& order) {
    withParam(static_cast<int>(order.propType), [&] { takeProp(request, order.propType); });
    request.acknowledge(static_cast<int>(order.propType));
}

/// The client lowers its count when it sends this.
void useRamCharge(Request& request, const msg::UseCollideCounts&) {
    require(request.user().collide > 0, FailType::ITEM_LESS);
    request.quietly([](User& user) { --user.collide; });
    request.withoutAck();
}

PartKind partOf(Station station) {
    for (const PartKind part : kPartKinds) {
        if (stationOf(part) == station) return part;
    }
    refuse(FailType::SYSTEM_ERROR);
}

/// A station opens for the gold of its first level once its stage gate is passed.
void openStation(Request& request, const msg::ReqPosInfo& order) {
    User& user = request.user();
    require(
        order.code == user.currBase && order.positionId >= 1 && order.positionId <= static_cast<int>(kStations.size()),
        FailType::SYSTEM_ERROR);
    const Station station{order.positionId};
    const auto& cond =
        found(PublicMethod::getNextLvCond(user, request.db(), partOf(station), 1), FailType::SYSTEM_ERROR);
    require(!user.locks()[station], FailType::SYSTEM_ERROR);
    require(PublicMethod::passesStageGate(user, cond.gate), FailType::SYSTEM_ERROR);
    request.pay(Reward::gold(cond.threshold));
    user.position[user.currBase][station] = true;
}

const Registration registration("props", [](Hooks& hooks) {
    hooks.on(useProp);
    hooks.on(useRamCharge);
    hooks.on(openStation);
});

}  // namespace
}  // namespace ms::server
