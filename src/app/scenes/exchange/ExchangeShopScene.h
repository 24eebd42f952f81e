#pragma once

#include "app/core/GameScene.h"
#include "app/scenes/exchange/ExchangePage.h"

namespace ms {

struct Reward;

/// The exchange shop: forge boxes for battlefield shards and three pages of shelves, one page at a time behind two
/// arrows. It holds what the pages share: the top bar, the one purchase that may be under way, and the popup of
/// what a purchase gave.
class ExchangeShopScene final : public GameScene {
public:
    static constexpr const char* kName = "ExchangeShopScene";

    explicit ExchangeShopScene(MyApp& app, ExchangePageNumber page = ExchangePageNumber::forge);

    /// Whether a purchase may start; one that does holds the others until `endPurchase`.
    bool beginPurchase();
    void endPurchase();
    /// Shows the goods and ends the purchase.
    void showGoods(const std::vector<Reward>& goods);

    ExchangePageNumber pageNumber() const { return page_; }

private:
    void addArrows();
    void turn(int step);
    void updateShop();

    ExchangePageNumber page_;
    bool purchasing_ = false;
    Handle<Node> area_;
    Handle<ExchangePage> shown_;
};

}  // namespace ms
