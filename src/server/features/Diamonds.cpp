// Everything that is bought with USE_DIAMOND.

#include "app/net/messages/Diamonds.h"

#include "app/db/PlayerRows.h"
#include "app/db/ShopRows.h"
#include "app/rules/Energy.h"
#include "app/rules/MissionProgress.h"
#include "server/FightLimits.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

void buyEnergy(Request& request) {
    User& user = request.user();
    require(PublicMethod::energyPurchasesLeft(user, request.db()) > 0, "今日购买次数已用尽");
    // The price is dereferenced with no test of its own, so the check for purchases left stays
    // ahead of it. It is also read before `dayEnergy` goes up.
    request.pay(Reward::diamond(*PublicMethod::energyPrice(user, request.db())));
    request.grant(Reward::energy(request.db().globle->buyGas));
    ++user.dayEnergy;
    PublicMethod::updateTask(user, request.db(), TaskCode::energyBought);
}

/// A gold pack is known by its price.
void buyGold(Request& request, int price) {
    // The client's price only picks the pack; both the cost and the gold come from the table. If
    // two packs cost the same, the first is sold.
    const auto& packs = request.db().shop->money;
    const auto pack = std::ranges::find(packs, price, &db::ShopPack::cost);
    require(pack != packs.end(), "没有这个价格的金币");
    request.pay(Reward::diamond(pack->cost));
    request.grant(Reward::gold(pack->value));
    PublicMethod::updateTask(request.user(), request.db(), TaskCode::goldBought);
}

void buy(Request& request, const msg::UseDiamond& order) {
    const db::MoneyData& prices = *request.db().moneyData;
    switch (order.wType) {
        case DiamondUse::goldPack: return buyGold(request, order.dwRMB);
        case DiamondUse::stageEnergy:
        // Both energy uses share one daily count.
        case DiamondUse::topBarEnergy: return buyEnergy(request);
        case DiamondUse::doubleDrop:
            // No drops are granted here. The time of payment is kept in `DoubleDrops`, which
            // `endlessFinish` later consults through `spendOn`, passing the time its run was
            // entered.
            request.state<DoubleDrops>().paidAt = request.now();
            return request.pay(Reward::diamond(prices.doubleGold));
        // This use and the next two only take their price and leave no other record here.
        case DiamondUse::revive: return request.pay(Reward::diamond(prices.rebirth));
        case DiamondUse::laserOrRam: return request.pay(Reward::diamond(prices.skillHurt));
        case DiamondUse::shield: return request.pay(Reward::diamond(prices.skillDefense));
        default: refuse(FailType::SYSTEM_ERROR);
    }
}

void useDiamond(Request& request, const msg::UseDiamond& order) {
    withParam(static_cast<int>(order.wType), [&] { buy(request, order); });
    // Reached only once `buy` has returned, and carries the same use number that was given to
    // `withParam`.
    request.acknowledge(static_cast<int>(order.wType));
}

const Registration registration("diamonds", [](Hooks& hooks) { hooks.on(useDiamond); });

}  // namespace
}  // namespace ms::server
