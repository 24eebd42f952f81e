#pragma once

#include "engine/widgets/Control.h"

namespace ms {

/// Writes an amount of `digits` digits or more in thousands: `inThousands(5000, 4)` is "5k".
std::string inThousands(int amount, int digits);

/// What a pack tile shows.
struct PackLook {
    /// The pack's picture; a wide tile may have none.
    std::string art;
    /// An icon before the amount; none when empty.
    std::string amountIcon;
    /// The amount and the price, drawn in digit pictures: digits, "x" and "k".
    std::string amount;
    /// A currency's icon before the price; with none, "￥" in digit pictures.
    std::string priceIcon;
    std::string price;
    std::string bonus;
};

/// A tall tile carries its bonus on a corner ribbon, a wide one beside its picture.
enum class PackShape { tall, wide };

/// A pack of diamonds or gold for sale, to be tapped. Both stores lay these out.
class PackTile : public ControlOf<PackTile> {
public:
    static constexpr Size kTall{200, 236};
    static constexpr Size kWide{340, 148};

    PackTile(const PackLook& look, PackShape shape);

private:
    void addAmount(const PackLook& look, Vec2 at);
    void addPrice(const PackLook& look, Vec2 at);
    void addRibbon(const std::string& bonus);
};

}  // namespace ms
