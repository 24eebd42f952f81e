#include "app/scenes/exchange/StockTile.h"

#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Color kShort{255, 0, 0};
/// The price line's currency picture is the page count's, fitted to the line: at its size it covers the stars.
constexpr double kPriceIcon = 34;
/// The goods stand this far above the tile's middle, clear of the price line.
constexpr double kGoodsRaise = 12;
constexpr Vec2 kBadgeAt{16, 22};
constexpr int kBadgeText = 22;
/// The shop sells energy as the canisters that hold it.
constexpr const char* kGasCanisters = "气罐";

}  // namespace

StockTile::StockTile(MyApp& app, const msg::ShopEntry& entry, std::optional<Reward> goods, const std::string& priceIcon,
                     int holding)
    : ControlOf(kSize), entry_(entry), goods_(std::move(goods)) {
    setName("stockTile");
    if (goods_) {
        addGoods(app);
    } else {
        addBadge();
    }
    auto& price = add<Row>(4).anchored(anchor::center).at(center().x, 24);
    price.append<Sprite>(priceIcon).fitted(kPriceIcon, kPriceIcon);
    price_ = price.append<Label>(std::to_string(entry_.consumeNum), style::overlay.sized(24)).named("price");
    showPrice(holding);
    if (isBought()) addStamp();
}

void StockTile::addGoods(MyApp& app) {
    const std::string name =
        goods_->kind == RewardKind::energy ? std::string(kGasCanisters) : GoodsIco::nameOf(app.db(), *goods_);
    add<Label>(fmt::format("{} X{}", name, entry_.num), style::caption.sized(22))
        .named("goodsName")
        .at(center().x, kSize.height - 22);
    // A currency is its big picture alone; an item its frame, icon and stars, with the count on its badge.
    const GoodsStyle look{.name = false,
                          .amount = goods_->isItem() ? GoodsAmount::badge : GoodsAmount::none,
                          .background = false,
                          .currency = CurrencyLook::alone};
    add<GoodsIco>(app, *goods_, look).named("goods").at(center().x, center().y + kGoodsRaise);
}

void StockTile::addBadge() {
    // Where an item's count badge stands: the icon's lower left.
    const Vec2 at = center() + Vec2{kBadgeAt.x - GoodsIco::kSide / 2, kGoodsRaise + kBadgeAt.y - GoodsIco::kSide / 2};
    Sprite& badge = add<Sprite>("data/bag/materialNumBg.png").named("countBadge").at(at);
    badge.add<Label>(std::to_string(entry_.num), style::caption.sized(kBadgeText)).at(badge.center());
}

void StockTile::showPrice(int holding) {
    price_->setTextColor(holding < entry_.consumeNum ? kShort : Color::white());
}

void StockTile::increment(int holding) {
    entry_.isExchange = 1;
    addStamp();
    showPrice(holding);
}

void StockTile::addStamp() {
    add<Sprite>("data/exchange/exchanged.png").named("exchanged").at(center());
}

}  // namespace ms
