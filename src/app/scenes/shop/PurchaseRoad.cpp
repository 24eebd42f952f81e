/*
 * Carries a purchase from the tap to the shown reward. pay either asks the game server directly or
 * hands an order to the phone's store, whose answer reaches onPaid. Neither path grants anything
 * itself: the diamonds are shown only when the server's ChargeMoney message reaches credit. One
 * overlay, held in payWait_, covers the store path's waits and goes at the credit or when a timer
 * fires.
 */
#include "app/scenes/shop/PurchaseRoad.h"

#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/net/LoginPlatform.h"
#include "app/net/messages/Shops.h"
#include "app/scenes/shared/RewardPopup.h"
#include "app/user/User.h"
#include "engine/base/Clock.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

/// Above every dialog and panel, so that nothing can be bought twice while it is up.
const ModalOptions kPayWaitLayer{.alpha = 64, .z = 1'000'000};

}  // namespace

PurchaseRoad::PurchaseRoad(MyApp& app) : app_(app) {
    setName("purchaseRoad");
    app_.listen<msg::ChargeMoney>(*this, [this](const msg::ChargeMoney& message) { credit(message); });
}

bool PurchaseRoad::saleOpen() {
    if (app_.db().openToBuy->openState) return true;
    app_.alert("本次测试不支持充值");
    return false;
}

void PurchaseRoad::pay(const Purchasable& item, PurchaseKind kind) {
    if (app_.user().applogin == LoginPlatform::vorn) return payInStore(item, kind);
    // The same message type goes both ways: here it asks for the price, and credit hears it as the
    // answer.
    app_.send(msg::ChargeMoney{item.cost}, WaitSpec{{MsgID::PLAYER_INFO}, 10s});
}

void PurchaseRoad::payInStore(const Purchasable& item, PurchaseKind kind) {
    Host& host = engine().host();
    const Platform platform = host.platform();
    if (platform == Platform::desktop) return;

    const LogicAddress& server = app_.session().road().logicServer();
    const Order order = makeOrder(item, kind, buyerOf(app_.user(), server.host, server.port), platform,
                                  app_.cfg().productPrefix, app_.clock().seconds());
    // The store may answer after the screen has gone.
    const BridgeCallback paid = [self = Handle<PurchaseRoad>(*this), platform](const BridgeAnswer& answer) {
        if (self) self->onPaid(answer, platform);
    };
    if (platform == Platform::android) {
        // The signature is JNI's for an int and a String with no result, so the callback travels
        // as the int. No overlay goes up until the store answers.
        host.callAndroid("pay", "(ILjava/lang/String;)V", {paid, androidOrderJson(order)});
        return;
    }
    if (!host.callIos("RootViewController", "pay", iosOrderRecord(order, paid)).ok()) return;
    startPayWait();
    closeLater();
}

void PurchaseRoad::onPaid(const BridgeAnswer& answer, Platform platform) {
    closePayWait();
    if (!paymentWentThrough(answer, platform)) return;
    // Paid is not yet credited, so a fresh overlay waits for the server's message.
    startPayWait();
    closeLater();
}

void PurchaseRoad::closeLater() {
    after(kPayWaitSeconds, [this] { closePayWait(); });
}

void PurchaseRoad::startPayWait() {
    // Any earlier overlay goes first, because payWait_ can hold just one and would lose track of
    // it.
    closePayWait();
    payWait_ = app_.showLoading(kPayWaitLayer).named("payWait");
}

void PurchaseRoad::closePayWait() {
    payWait_.remove();
}

void PurchaseRoad::credit(const msg::ChargeMoney& credit) {
    closePayWait();
    const auto& packs = app_.db().shop->diamond;
    // The credit names only its price, so packs must differ in cost to be told apart.
    const auto pack = std::ranges::find(packs, credit.dwRMB, &db::ShopPack::cost);
    if (pack == packs.end()) return;
    // Only the store screens count a credit for the missions.
    app_.record().countRecharge(pack->value);
    showRewards(app_, {Reward::diamond(pack->value)}, creditPopup());
}

}  // namespace ms
