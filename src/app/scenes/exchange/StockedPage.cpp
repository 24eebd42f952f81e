/*
 * Runs one page of goods stocked by the server, for whichever of three shops it is built for, with
 * its pictures and words from kLooks and its currencies from a database table. The constructor
 * asks for the stock, and updateTime, given the reply, stores the refresh count and rebuilds the
 * tiles. A tap passes tapTile's checks on its way to buy, whose answer comes back through the shop
 * scene. The refresh button opens the dialog in show, which leads to refresh; that request is
 * answered by the same kind of stock message, so the page is redrawn along the same path.
 */
#include "app/scenes/exchange/StockedPage.h"

#include "app/common/Button.h"
#include "app/common/DragList.h"
#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/rules/Bag.h"
#include "app/scenes/exchange/ExchangeShopScene.h"
#include "app/scenes/exchange/StockTile.h"
#include "app/user/User.h"

namespace ms {

// priceIcon marks the prices of the goods and refreshIcon the cost of a refresh. They differ on
// the gold page, which shows gold on its tiles and a diamond in the refresh dialog.
struct StockedPage::Look {
    msg::ShopType type;
    const char* name;
    const char* title;
    const char* figure;
    const char* shortage;
    const char* priceIcon;
    const char* refreshIcon;
    bool countsCurrency;
};

namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 10s;
constexpr const char* kTokenIcon = "data/common/militaryOrders.png";
constexpr const char* kDiamondIcon = "data/top/diamond.png";
constexpr const char* kGoldIcon = "data/common/money1.png";
// Each type that lookOf can ask for needs a row here, since it dereferences whatever the search
// finds. A page keeps a reference to its row, not a copy, which static storage keeps valid.
constexpr StockedPage::Look kLooks[] = {
    {msg::ShopType::arena, "arenaPage", "data/exchange/title_arena.png", "data/icon/hero/lvbu_b.png", "猛将令不足！",
     kTokenIcon, kTokenIcon, true},
    {msg::ShopType::gold, "goldPage", "data/exchange/title_gold.png", "data/icon/hero/lusu_b.png", "金币不足！",
     kGoldIcon, kDiamondIcon, false},
    {msg::ShopType::diamond, "diamondPage", "data/exchange/title_diamond.png", "data/icon/hero/diaochan_b.png",
     "钻石不足！", kDiamondIcon, kDiamondIcon, false},
};

constexpr Vec2 kGridAt{395, 120};
// Exactly three cells wide and two high: the 24 is the 12 that kCell adds to a tile's height, once
// for each row.
constexpr Size kGridSize{3 * 250, 2 * StockTile::kSize.height + 24};
constexpr Size kCell{250, StockTile::kSize.height + 12};
constexpr double kBarY = 84;
constexpr double kDragStart = 20;
constexpr double kRefreshIconScale = 0.6;

const StockedPage::Look& lookOf(ExchangePageNumber page) {
    // Any page number but arena and gold falls to diamond.
    const msg::ShopType type = page == ExchangePageNumber::arena  ? msg::ShopType::arena
                               : page == ExchangePageNumber::gold ? msg::ShopType::gold
                                                                  : msg::ShopType::diamond;
    return *std::ranges::find(kLooks, type, &StockedPage::Look::type);
}

/// The shop wants a place to spare after the goods: n pieces need n + 1 free places, and a material two stacks.
/// Currencies and ids that no row has take no place.
bool leavesRoom(const User& user, const Database& database, const std::optional<Reward>& goods) {
    if (!goods) return true;
    if (goods->kind == RewardKind::equipment) return PublicMethod::judgeEquipBag(user, database) - goods->count > 0;
    if (goods->kind == RewardKind::material) return PublicMethod::judgeMaterialBag(user, database) - 1 > 0;
    return true;
}

/// What a shortage of the currency is called.
std::string shortageOf(const Reward& currency, const char* pageText) {
    // A refresh may cost another currency than the goods do, so the currency's kind picks the
    // words. For the remaining kinds the page's own text stands in.
    switch (currency.kind) {
        case RewardKind::diamond: return "钻石不足！";
        case RewardKind::gold: return "金币不足！";
        default: return pageText;
    }
}

/// The hour of a time such as "21:00:00", as its digits stand.
std::string hourOf(const std::string& time) {
    // "21:00:00" gives "21点", and "09:00:00" keeps its zero as "09点". Without a colon, find
    // returns npos and the whole text is used.
    return time.substr(0, time.find(':')) + "点";
}

}  // namespace

// look_ must stay declared before table_: members are initialised in the order of their
// declaration, and table_ is looked up by look_.type.
StockedPage::StockedPage(ExchangeShopScene& shop, ExchangePageNumber page)
    : NodeOf(shop), look_(lookOf(page)), table_(*PublicMethod::stockedPage(app_.db(), look_.type)) {
    setName(look_.name);
    addClerk(look_.figure, look_.title);
    grid_ = add<DragList>(kGridSize, kCell, Axis::horizontal, 2).named("stock").at(kGridAt);
    // Three columns fit and stay put; more scroll, from 20 px on either axis, and bounce at their ends.
    grid_->setRule(
        {.dragThreshold = kDragStart, .start = ScrollRule::Start::eitherAxis, .scrollsAbove = kGridSize.width});
    if (look_.countsCurrency) addCurrencyCount(look_.priceIcon, [this] { return currencyHeld(); });
    addRefreshBar();
    // The stock arrives through the container, which hands the page every stock reply.
    app_.send(msg::ReqPvpShopSwapInfo{look_.type}, waitFor<msg::ReqPvpShopSwap>(kWait));
}

void StockedPage::addRefreshBar() {
    refreshBar_ = add<Row>(10).named("refreshBar").at(kGridAt.x + 20, kBarY - 24);
    refreshBar_->append<Label>("下次刷新时间", style::caption.sized(26));
    // Blank until the first stock arrives and updateTime writes the hour.
    hour_ = refreshBar_->append<Label>("", style::caption.sized(26).colored(style::gold)).named("refreshHour");
    add<Button>("data/exchange/refresh.png", "data/exchange/refresh_down.png")
        .named("refresh")
        .at(kGridAt.x + kGridSize.width - 90, kBarY)
        .onTap([this] { show(); });
}

void StockedPage::updateTime(const msg::ReqPvpShopSwap& stock) {
    useRefreshCounts_ = stock.useRefreshCounts;
    // A reply that names no time shows as "09点".
    hour_->setText(hourOf(stock.nextRefreshCTime.value_or("09:00:00")));
    // The new hour may be wider or narrower than the old text, so the row is laid out again.
    refreshBar_->layOut();
    addIcon(stock.pvpShopList);
}

void StockedPage::addIcon(const std::vector<msg::ShopEntry>& entries) {
    grid_->clear();
    grid_->rewind();
    tiles_.clear();
    // Read once, so that all tiles of one stock are drawn against the same holding.
    const int held = currencyHeld();
    for (const msg::ShopEntry& entry : entries) {
        auto goods = PublicMethod::goodsOf(app_.db(), entry.id, entry.num);
        auto& tile = grid_->append<StockTile>(app_, entry, goods, look_.priceIcon, held);
        tile.onTap([this, &tile] { tapTile(tile); });
        tiles_.push_back(tile);
    }
}

// The checks go from the tile to the bag, the shop and the purse, and the first that objects ends
// the tap. A price equal to the holding passes: with 50 held, an entry at 50 is bought and one at
// 51 is refused.
void StockedPage::tapTile(StockTile& tile) {
    if (tile.isBought()) return;
    tapped_ = tile;
    if (!leavesRoom(app_.user(), app_.db(), tile.goods())) return void(app_.alert("背包不足！"));
    if (shop_.isClick()) return;
    if (tile.entry().consumeNum > currencyHeld()) return materialIsNotEnough();
    buy(tile);
}

void StockedPage::buy(StockTile& tile) {
    // Ended below on failure, and on success when no goods can be named; otherwise swapPiece
    // carries the purchase on.
    shop_.beginPurchase();
    // The callbacks hold the shop and not this page. They ask the shop for its page only when the
    // answer comes, and there may be none by then.
    ExchangeShopScene& shop = shop_;
    // An unanswered request keeps the shop waiting: it may yet have gone through.
    app_.send(msg::SendPvpShopSwap{look_.type, tile.entry().index}, waitForAck(kWait))
        .onSuccess(shop,
                   [&shop] {
                       if (ExchangePage* page = shop.page()) {
                           if (const auto goods = page->tappedGoods()) return shop.swapPiece(*goods);
                       }
                       shop.endPurchase();
                   })
        .onFailure(shop, [&shop] { shop.endPurchase(); });
}

// Empty before the first tap, so callers must test the result. It is built from the entry's own id
// and number, not from the tile's goods(), which can be empty for an id that no row has.
std::optional<ExchangeResult> StockedPage::tappedGoods() const {
    const StockTile* tile = tapped_.get();
    if (!tile) return std::nullopt;
    return ExchangeResult{.equipCode = {tile->entry().id}, .num = tile->entry().num};
}

void StockedPage::increment() {
    if (StockTile* tile = tapped_.get()) tile->increment(currencyHeld());
}

void StockedPage::resetDust() {
    redrawCurrencyCount();
}

void StockedPage::show() {
    // Before the first stock there is no count to price a refresh by.
    if (!useRefreshCounts_) return;
    const int remaining = PublicMethod::refreshesLeft(table_, *useRefreshCounts_);
    if (remaining <= 0) return void(app_.alert("今日不能刷新了"));

    const int cost = PublicMethod::refreshCost(table_, *useRefreshCounts_);
    auto content = std::make_unique<Node>();
    auto& ask = content->add<Row>(6).anchored(anchor::center).at(0, 24);
    ask.append<Label>("是否花费", style::body.sized(28));
    // This picture comes from look_, while refresh tests the holding of table_.refreshCurrency, so
    // the two must stand for the same currency.
    ask.append<Sprite>(look_.refreshIcon).scaled(kRefreshIconScale);
    ask.append<Label>(fmt::format("{}刷新商品？", cost), style::body.sized(28));
    content->add<Label>(fmt::format("(今日还可以刷新{}次)", remaining), style::hint.sized(24)).at(0, -26);
    // The listener takes the cost by value, so refresh tests the holding against the very sum the
    // dialog named, even if new stock has changed the count meanwhile.
    app_.showDialog({.content = std::move(content),
                     .buttons = {{.normal = "data/exchange/refresh.png",
                                  .pressed = "data/exchange/refresh_down.png",
                                  .name = "refreshNow"}},
                     .listener = [this, cost](int tag) {
                         if (tag == Dialog::kOk) refresh(cost);
                     }});
}

// The request carries only the shop type; the cost serves just the check made here, which a
// holding equal to it passes. The count and the tiles stay as they are until the reply reaches
// updateTime.
void StockedPage::refresh(int cost) {
    if (PublicMethod::holding(app_.user(), app_.db(), table_.refreshCurrency) < cost) {
        return showShortage(shortageOf(table_.refreshCurrency, look_.shortage));
    }
    app_.send(msg::SendImmediatelyRefresh{look_.type}, waitFor<msg::ReqPvpShopSwap>(kWait));
}

void StockedPage::materialIsNotEnough() {
    // The goods are always priced in the page's own currency, so its text fits without a look at
    // the kind.
    showShortage(look_.shortage);
}

// Asked anew on each call, so the page keeps no copy of the holding that could go stale.
int StockedPage::currencyHeld() const {
    return PublicMethod::holding(app_.user(), app_.db(), table_.currency);
}

}  // namespace ms
