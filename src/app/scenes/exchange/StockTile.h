#pragma once

#include "app/db/Reward.h"
#include "app/net/messages/Exchange.h"
#include "engine/widgets/Control.h"

namespace ms {

class Label;
class MyApp;

/// One entry of a stocked page: the goods, their price in the page's currency, and a stamp once bought.
class StockTile final : public ControlOf<StockTile> {
public:
    static constexpr Size kSize{200, 196};

    /// `goods` is absent for an id that no row has, which shows its count badge alone. The price is red while the
    /// player holds less than it.
    StockTile(MyApp& app, const msg::ShopEntry& entry, std::optional<Reward> goods, const std::string& priceIcon,
              int holding);

    const msg::ShopEntry& entry() const { return entry_; }
    const std::optional<Reward>& goods() const { return goods_; }
    bool isBought() const { return entry_.isExchange != 0; }

    /// The purchase went through: the stamp, and the price against what is left.
    void increment(int holding);

private:
    void addGoods(MyApp& app);
    void addBadge();
    void showPrice(int holding);
    void addStamp();

    msg::ShopEntry entry_;
    std::optional<Reward> goods_;
    Handle<Label> price_;
};

}  // namespace ms
