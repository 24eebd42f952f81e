#pragma once

#include "app/scenes/exchange/ExchangePage.h"

namespace ms {

class Label;
namespace db {
struct ForgeBox;
}

/// The forge boxes: a weapon, an armour and an accessory box, each paid in battlefield shards, whose contents the
/// server rolls. A box can be bought again and again. The clerk says a new line every ten seconds.
class ForgePage final : public NodeOf<ForgePage, ExchangePage> {
public:
    static constexpr double kTalkSeconds = 10;

    explicit ForgePage(ExchangeShopScene& shop);

    void resetDust() override;
    /// Recolours the tapped box's price against the shards left.
    void increment() override;

private:
    int shards() const;
    void addIcon();
    void tapBox(int position, int price);
    void forge(int position);
    void changeNpcTalk();
    struct PriceTag {
        int position = 0;
        int price = 0;
        Handle<Label> label;
    };
    void showPrice(const PriceTag& tag) const;

    double talked_ = 0;
    int clickIndex_ = 0;
    std::vector<PriceTag> prices_;
};

}  // namespace ms
