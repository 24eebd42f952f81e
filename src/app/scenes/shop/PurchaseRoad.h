#pragma once

#include "app/scenes/shop/Order.h"
#include "engine/scene/Node.h"

namespace ms {

class MyApp;

namespace msg {
struct ChargeMoney;
}

/// The one way to buy diamonds for money, which both store screens own: the sale switch, the payment in the
/// phone's store or by a direct request, the overlay that waits for the credit, and the credit itself, which shows
/// the pack's diamonds and counts them for missions. A card's credit matches no pack and shows nothing.
///
/// A node of its screen, so that the overlay, its timers and the store's late callback all end with the screen.
/// Only a screen that holds one hears the credit.
class PurchaseRoad : public NodeOf<PurchaseRoad> {
public:
    /// How long the overlay waits for a credit.
    static constexpr double kPayWaitSeconds = 10;

    explicit PurchaseRoad(MyApp& app);

    /// False, after saying so, while the sale switch is off.
    bool saleOpen();
    /// Call only when `saleOpen`.
    void pay(const Purchasable& item, PurchaseKind kind);

    void startPayWait();
    void closePayWait();
    bool payWaiting() const { return static_cast<bool>(payWait_); }

private:
    void payInStore(const Purchasable& item, PurchaseKind kind);
    void onPaid(const BridgeAnswer& answer, Platform platform);
    /// Closes whatever overlay is up when it fires.
    void closeLater();
    void credit(const msg::ChargeMoney& credit);

    MyApp& app_;
    Handle<Node> payWait_;
};

}  // namespace ms
