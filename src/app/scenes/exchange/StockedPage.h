#pragma once

#include "app/net/messages/Exchange.h"
#include "app/rules/ShopGoods.h"
#include "app/scenes/exchange/ExchangePage.h"

namespace ms {

class DragList;
class Label;
class Row;
class StockTile;

/// A page whose shelves the server stocks, each entry bought once for the page's currency. It shows when the shelves
/// renew themselves and sells a few refreshes a day.
class StockedPage final : public NodeOf<StockedPage, ExchangePage> {
public:
    struct Look;

    StockedPage(ExchangeShopScene& shop, ExchangePageNumber page);

    void resetDust() override;
    std::optional<ExchangeResult> tappedGoods() const override;
    void increment() override;
    void updateTime(const msg::ReqPvpShopSwap& stock) override;

private:
    void addRefreshBar();
    void addIcon(const std::vector<msg::ShopEntry>& entries);
    void tapTile(StockTile& tile);
    void buy(StockTile& tile);
    /// The refresh dialog.
    void show();
    void refresh(int cost);
    void materialIsNotEnough();
    int currencyHeld() const;

    const Look& look_;
    PublicMethod::StockedPage table_;
    Handle<DragList> grid_;
    Handle<Row> refreshBar_;
    Handle<Label> hour_;
    std::vector<Handle<StockTile>> tiles_;
    Handle<StockTile> tapped_;
    std::optional<int> useRefreshCounts_;
};

}  // namespace ms
