/*
 * Draws one pack for sale as a tappable tile, tall or wide, from the texts and picture paths in a
 * PackLook. The constructor picks the layout by shape and leaves the amount and the price to
 * helpers that both shapes share, while the ribbon belongs to the tall one. The tile only shows
 * what it is given: its owner formats the numbers and attaches the tap.
 */
#include "app/scenes/shop/PackTile.h"

#include "app/common/Digits.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr double kIconSide = 34;
constexpr double kRibbonTurn = 45;
constexpr double kWideTextX = 238;
constexpr double kAmountScale = 0.75;
constexpr double kPriceScale = 0.65;
constexpr const char* kYuan = "data/kit/digits/gold/yuan.png";

Size sizeOf(PackShape shape) {
    return shape == PackShape::tall ? PackTile::kTall : PackTile::kWide;
}

}  // namespace

// The last three digits are cut off, not rounded: inThousands(6500, 4) is "6k", and
// inThousands(60000, 6) stays "60000". Keep `digits` at 4 or more, so that something is left
// before the "k".
std::string inThousands(int amount, int digits) {
    const std::string text = std::to_string(amount);
    if (static_cast<int>(text.size()) < digits) return text;
    return text.substr(0, text.size() - 3) + "k";
}

PackTile::PackTile(const PackLook& look, PackShape shape) : ControlOf(sizeOf(shape).width, sizeOf(shape).height) {
    const Size size = sizeOf(shape);
    // Anchored at the bottom left, so the positions below count from that corner.
    add<Board>(PanelStyle::card, size.width, size.height).anchored(anchor::bottomLeft);
    if (shape == PackShape::tall) {
        // A tall tile adds its picture unchecked, so `art` must name one here.
        add<Sprite>(look.art).named("packArt").at(size.width / 2, 140);
        addAmount(look, {size.width / 2, 66});
        addPrice(look, {size.width / 2, 28});
        addRibbon(look.bonus);
    } else {
        // A wide tile without a picture centres its text.
        const double textX = look.art.empty() ? size.width / 2 : kWideTextX;
        if (!look.art.empty()) add<Sprite>(look.art).named("packArt").fitted(128, 128).at(84, size.height / 2);
        addAmount(look, {textX, 112});
        add<Label>(look.bonus, style::onPaper.sized(22).colored(style::darkRed)).named("bonus").at(textX, 74);
        addPrice(look, {textX, 34});
    }
}

void PackTile::addAmount(const PackLook& look, Vec2 at) {
    auto& amount = add<Row>(4).anchored(anchor::center).at(at);
    if (!look.amountIcon.empty()) amount.append<Sprite>(look.amountIcon).fitted(kIconSide, kIconSide);
    amount.append<DigitStrip>(Digits::gold).named("amount").show(look.amount).setScale(kAmountScale);
    // Comes last, because the row can be centred only once its parts have their final scale.
    amount.layOut();
}

void PackTile::addPrice(const PackLook& look, Vec2 at) {
    auto& price = add<Row>(4).anchored(anchor::center).at(at);
    if (!look.priceIcon.empty())
        price.append<Sprite>(look.priceIcon).fitted(kIconSide, kIconSide);
    else
        price.append<Sprite>(kYuan).named("yuan").setScale(kPriceScale);
    price.append<DigitStrip>(Digits::gold).named("price").show(look.price).setScale(kPriceScale);
    price.layOut();
}

void PackTile::addRibbon(const std::string& bonus) {
    // Placed by the tall size, 40 in from the top right corner: (160, 196).
    auto& ribbon = add<Sprite>("data/shop/ribbon.png").at(kTall.width - 40, kTall.height - 40);
    ribbon.setRotation(kRibbonTurn);
    // A child of the ribbon, so it turns with it; a long bonus is shrunk to 96.
    ribbon.add<Label>(bonus, style::caption.sized(20).colored(style::gold))
        .named("bonus")
        .at(ribbon.center())
        .shrinkTo(96);
}

}  // namespace ms
