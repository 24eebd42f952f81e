/*
 * Fills the side panel for one tapped item. Both show methods begin with addCard, which empties
 * content_ and builds the picture, name, description and price, then they add what is particular
 * to the kind: property lines and the cost of advancing for equipment, the source text for a
 * material. Whatever changes lives under content_, so removing its children resets the panel while
 * the background stays.
 */
#include "app/scenes/bag/BagDetail.h"

#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/rules/EquipLines.h"
#include "app/scenes/shared/GoodsDetail.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

// Heights count from the middle of the panel.
constexpr Vec2 kIconAt{-120, 160};
constexpr double kNameY = 245;
constexpr double kLinesX = -100;
constexpr double kLineY[] = {60, 15, -30};
constexpr int kDescPerLine = 15;
// Measured in bytes by std::string::size, not in characters. Twelve Chinese characters of three
// UTF-8 bytes each make 36 and still count as short; a thirteenth makes 39 and moves the text to
// kDescX.
constexpr std::size_t kShortDesc = 36;
constexpr double kDescX = 30;
constexpr double kDescY = -75;
constexpr double kPriceY = -128;
constexpr double kPriceCoinScale = 0.7;
constexpr double kCostStripY = -228;

}  // namespace

BagDetail::BagDetail(MyApp& app) : app_(app), content_(add<Node>()) {
    add<Sprite>("data/bag/leftBg.png").atZ(-1);
    clear();
}

void BagDetail::clear() {
    content_.removeChildren();
    content_.add<Sprite>("data/common/teamPlace.png").at(kIconAt);
}

// The icon looks the item up, and its base() supplies the name and description. When base() is
// null the method stops with the old content already gone and the icon in place, and the callers
// add nothing more.
bool BagDetail::addCard(const Reward& item, const EquipItem* owned) {
    content_.removeChildren();
    playSound("bag", "popupbox");
    // An owned piece carries its wearer's name, as in the grid.
    const GoodsStyle look{.name = false, .amount = GoodsAmount::none, .plate = "data/common/teamPlace2.png"};
    GoodsIco& icon = owned ? content_.add<GoodsIco>(app_, *owned, look) : content_.add<GoodsIco>(app_, item, look);
    icon.at(kIconAt);
    if (!icon.base()) return false;
    content_.add<Label>(icon.base()->name, style::caption.sized(24)).named("detailName").at(0, kNameY);
    const std::string& desc = icon.base()->desc;
    const double descX = desc.size() <= kShortDesc ? 0 : kDescX;
    content_.add<Label>(ui::autostring(desc, kDescPerLine), style::body.sized(20).aligned(Align::center))
        .at(descX, kDescY);
    // Coin and number meet near the middle: the coin ends at -4 and the digits start at 8, so a
    // longer price grows to the right and never pushes the coin.
    content_.add<Sprite>(PriceTag::kGold).scaled(kPriceCoinScale).anchored(anchor::right).at(-4, kPriceY);
    content_.add<Label>(std::to_string(icon.sellmoney()), style::caption.sized(28))
        .named("detailPrice")
        .anchored(anchor::left)
        .at(8, kPriceY);
    return true;
}

void BagDetail::show(const EquipItem& item) {
    // This check comes before the table lookup below, so an unknown code never reaches it.
    if (!addCard(Reward::equipment(item.equipCode, 1), &item)) return;
    const db::Equip& row = app_.db().equip.at(item.equipCode);
    const std::vector<std::string> lines = PublicMethod::getEquipPar(app_.user(), app_.db(), row, item.equipLv, &item);
    // The panel has three heights for properties; a fourth line and later ones are dropped, and
    // fewer lines leave the lower heights empty.
    for (std::size_t i = 0; i < lines.size() && i < std::size(kLineY); ++i) {
        content_.add<Label>(lines[i], style::body.sized(28).colored(style::jade))
            .anchored(anchor::left)
            .at(kLinesX, kLineY[i]);
    }
    addAdvance(item.equipCode);
}

void BagDetail::show(const Reward& material) {
    if (!addCard(material)) return;
    const TextStyle source = style::body.sized(28).colored(style::gold).wrapped(kSize.width - 80);
    content_.add<Label>(app_.db().material.at(material.code).dropTask, source)
        .anchored(anchor::left)
        .at(kLinesX, kLineY[1]);
}

void BagDetail::addAdvance(const std::string& code) {
    const db::Equip& row = app_.db().equip.at(code);
    // Gear that does not advance shows nothing here.
    if (row.next.empty() || row.next == "nil" || row.cost.empty()) return;
    GoodsDetail::addAdvanceStrip(app_, content_, row, kCostStripY);
}

}  // namespace ms
