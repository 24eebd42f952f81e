#pragma once

#include "app/core/GameScene.h"
#include "app/scenes/exchange/ExchangePage.h"

namespace ms {

/// The exchange shop: forge boxes for battlefield shards and three pages of shelves, one page at a time behind two
/// arrows. It holds what the pages share: the top bar, the one purchase that may be under way, the replies that the
/// page on show hears of, and the popup of what a purchase gave.
class ExchangeShopScene final : public GameScene {
public:
    static constexpr const char* kName = "ExchangeShopScene";

    explicit ExchangeShopScene(MyApp& app, ExchangePageNumber page = ExchangePageNumber::forge);

    void onRecv(const Message& message) override;

    /// Whether a purchase may start; one that does holds the others, on every page, until `endPurchase`. A request
    /// that is never answered holds them until the player leaves the shop.
    bool beginPurchase();
    void endPurchase();
    bool isClick() const { return isClick_; }
    /// The popup of what a purchase gave; it ends the purchase and tells the tapped tile.
    void swapPiece(const ExchangeResult& result);
    void resetDust();
    ExchangePage* page() const { return shop_.get(); }

    ExchangePageNumber pageNumber() const { return sceneIndex_; }

private:
    void addArrows();
    void turn(int step);
    void updateShop();

    ExchangePageNumber sceneIndex_;
    bool isClick_ = false;
    Handle<Node> area_;
    Handle<ExchangePage> shop_;
};

}  // namespace ms
