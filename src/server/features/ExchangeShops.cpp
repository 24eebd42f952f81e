// The exchange shop: three pages of shelves that the server stocks, renewed at the hours of their tables and by paid
// refreshes, and the forge boxes that turn battlefield shards into equipment.

#include "app/db/ItemRows.h"
#include "app/db/ServerRows.h"
#include "app/net/messages/Exchange.h"
#include "app/rules/Drops.h"
#include "app/rules/ShopGoods.h"
#include "app/rules/StageNavigation.h"
#include "engine/base/OneBased.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

using msg::ShopType;

/// Entry indices of one stock are its number times this, plus the slot; a purchase from an old stock is refused.
constexpr int kStockStride = 100;

// One shop page as the player last saw it. A stockNumber of 0 means the page has never been
// filled, which shelvesOf tests for. The count of paid refreshes lives beside the stock but
// outlasts it: fill leaves it alone and only newDay sets it back.
struct Shelves {
    std::vector<msg::ShopEntry> entries;
    int stockNumber = 0;
    double filledAt = 0;
    int useRefreshCounts = 0;

    MS_FIELDS(entries, stockNumber, filledAt, useRefreshCounts)
};

struct ExchangeState {
    static constexpr auto kName = "exchangeShops";

    std::map<int, Shelves> shelves;  ///< By shop type.
    MS_FIELDS(shelves)
};

// The optional is turned into a pointer because found takes one, and the page is returned by value
// since the optional dies here. Callers keep using page.table after that.
PublicMethod::StockedPage pageOf(Request& request, ShopType type) {
    const auto page = PublicMethod::stockedPage(request.db(), type);
    return found(page ? &*page : nullptr, "没有这个商店");
}

// Weights are running thresholds, not separate shares: the first offer whose weight reaches the
// roll wins. With weights 30 and 70, a roll of 30 takes the first, 31 the second, and 71 passes
// both and falls to the last offer. The slot must not be empty, which fill sees to.
const db::ShelfOffer& pick(const std::vector<db::ShelfOffer>& slot, Random& random) {
    const int roll = random.between(1, db::kDropRoll);
    const auto offer = std::ranges::find_if(slot, [roll](const db::ShelfOffer& offer) { return roll <= offer.weight; });
    return offer == slot.end() ? slot.back() : *offer;
}

/// The table that stocks a page, by whose name the server's terms price the slots that give no price.
std::string tableOf(ShopType type) {
    switch (type) {
        case ShopType::gold: return "goldShop";
        case ShopType::diamond: return "diamondShop";
        case ShopType::arena:
        case ShopType::legion: break;
    }
    return "PVPshop";
}

// An offer's own price wins; 0 stands for no price and sends the lookup to the server's terms,
// where slotNumber counts from 1.
int priceOf(const Database& database, ShopType type, int slotNumber, const db::ShelfOffer& offer) {
    if (offer.price) return offer.price;
    return nth(database.serverTerms->shelfPrices.at(tableOf(type)), slotNumber);
}

// Replaces the whole stock. The number goes up first, so that no index of the new stock equals one
// of the old: slot 2 of stock 3 is 302, and of stock 4 it is 402. This holds while a page has
// fewer than 100 slots.
void fill(Request& request, ShopType type, const db::StockedShop& table, Shelves& shelves) {
    ++shelves.stockNumber;
    shelves.filledAt = request.now();
    shelves.entries.clear();
    int slotNumber = 0;
    for (const auto& slot : table.exchange) {
        // Counted before any slot is skipped, so that indices and fallback prices stay tied to the
        // slot's place in the table.
        ++slotNumber;
        if (slot.empty()) continue;
        const db::ShelfOffer& offer = pick(slot, request.random());
        // The entry's drop row gives the goods; a roll that gives nothing leaves the slot empty.
        const std::vector<Reward> goods = PublicMethod::rollDrops(request.db(), {offer.code}, request.random());
        if (goods.empty()) continue;
        // Only the first reward of the roll goes on sale. The price is fixed here, and buy charges
        // this stored figure.
        shelves.entries.push_back({.index = shelves.stockNumber * kStockStride + slotNumber,
                                   .id = PublicMethod::goodsIdOf(request.db(), goods.front()),
                                   .num = goods.front().count,
                                   .consumeNum = priceOf(request.db(), type, slotNumber, offer)});
    }
}

/// The page's shelves, stocked anew when a renewal hour has passed since they were filled.
Shelves& shelvesOf(Request& request, ShopType type) {
    // Renewal is lazy: nothing runs at the hour itself, and the next look, purchase or refresh
    // does the stocking. A page filled exactly at the renewal time counts as fresh. The returned
    // reference stays good while other pages are added, as a std::map does not move its elements.
    const PublicMethod::StockedPage page = pageOf(request, type);
    Shelves& shelves = request.state<ExchangeState>().shelves[static_cast<int>(type)];
    const bool stale = shelves.filledAt < PublicMethod::lastRenewal(page.table->systemRefresh, request.now());
    if (shelves.stockNumber == 0 || stale) fill(request, type, *page.table, shelves);
    return shelves;
}

// The client gets the next renewal as a time of day without a date, such as 09:00:00.
msg::ReqPvpShopSwap stockOf(Request& request, ShopType type) {
    const Shelves& shelves = shelvesOf(request, type);
    const double next = PublicMethod::nextRenewal(pageOf(request, type).table->systemRefresh, request.now());
    const Date at = Date::at(next);
    return {shelves.entries, shelves.useRefreshCounts, fmt::format("{:02}:{:02}:{:02}", at.hour, at.minute, at.second)};
}

void look(Request& request, const msg::ReqPvpShopSwapInfo& order) {
    request.reply(stockOf(request, order.shopType));
    request.withoutAck();
}

// The shelves are brought up to date before the entry is sought, so an order placed just before a
// renewal hour and handled after it fails on its old index instead of buying whatever now stands
// in that slot.
void buy(Request& request, const msg::SendPvpShopSwap& order) {
    const PublicMethod::StockedPage page = pageOf(request, order.shopType);
    Shelves& shelves = shelvesOf(request, order.shopType);
    const auto entry = std::ranges::find(shelves.entries, order.index, &msg::ShopEntry::index);
    require(entry != shelves.entries.end(), "商品已刷新，请重新挑选");
    require(entry->isExchange == 0, "这件商品已经兑换过了");
    const std::optional<Reward> sold = PublicMethod::goodsOf(request.db(), entry->id, entry->num);
    require(sold.has_value(), FailType::ITEM_NOT_EXIST);
    const Reward goods = *sold;
    // Room is checked before payment, so a full bag costs the player nothing. The entry is marked
    // last, and it stays valid until then because nothing here refills the shelves.
    request.requireRoom({goods});
    Reward price = page.currency;
    price.count = entry->consumeNum;
    request.pay(price);
    request.grant(goods);
    entry->isExchange = 1;
}

// A renewal that is already due happens first, and the paid one then replaces that stock as well.
void refresh(Request& request, const msg::SendImmediatelyRefresh& order) {
    const PublicMethod::StockedPage page = pageOf(request, order.shopType);
    Shelves& shelves = shelvesOf(request, order.shopType);
    require(PublicMethod::refreshesLeft(page, shelves.useRefreshCounts) > 0, "今日不能刷新了");
    Reward cost = page.refreshCurrency;
    // Priced by the refreshes already used, so this must come before the count goes up.
    cost.count = PublicMethod::refreshCost(page, shelves.useRefreshCounts);
    request.pay(cost);
    ++shelves.useRefreshCounts;
    // This also moves filledAt to now, so the reply below finds the page fresh and shows the stock
    // just paid for.
    fill(request, order.shopType, *page.table, shelves);
    request.reply(stockOf(request, order.shopType));
}

// Only the paid refreshes start again; the goods wait for their own renewal hours.
void newDay(Request& request) {
    for (auto& [type, shelves] : request.state<ExchangeState>().shelves) shelves.useRefreshCounts = 0;
}

/// The first draw whose stage the player has not yet passed, or the last.
const db::ForgeDraw& drawFor(const User& user, const std::vector<db::ForgeDraw>& draws) {
    const auto ahead = std::ranges::find_if(
        draws, [&user](const db::ForgeDraw& draw) { return !PublicMethod::clearance(user, draw.stageId); });
    return ahead == draws.end() ? draws.back() : *ahead;
}

void forge(Request& request, const msg::SwapPiece& order) {
    const Database& database = request.db();
    const std::vector<db::ForgeBox>& boxes = database.swapShop->forge;
    // Box types count from 1, so the range is checked before nth uses the number. A box without a
    // cost or a draw is refused next, since front and drawFor need at least one element.
    require(order.type >= 1 && order.type <= std::ssize(boxes), FailType::EXCHANGE_EQUIP_NOT_FOUND_TYPE);
    const db::ForgeBox& box = nth(boxes, order.type);
    require(!box.cost.empty() && !box.drop.empty(), FailType::EXCHANGE_EQUIP_NOT_FOUND_TYPE);

    const db::ForgeDraw& draw = drawFor(request.user(), box.drop);
    require(!draw.groups.empty(), FailType::EXCHANGE_EQUIP_NOT_FOUND_TYPE);
    const std::string& group = draw.groups.at(request.random().between(0, static_cast<int>(draw.groups.size()) - 1));
    // The goods are rolled before payment because the room they need is known only then.
    const std::vector<Reward> goods = PublicMethod::rollDrops(database, {group}, request.random());
    request.requireRoom(goods);
    request.pay(Reward::material(db::kShardCode, box.cost.front()));
    request.grant(goods);

    msg::SwapPieceResult result;
    for (const Reward& reward : goods) {
        // The result lists equipment piece by piece but other goods once: three pieces of one item
        // give its id three times, while 50 of a material give one id.
        const int pieces = reward.kind == RewardKind::equipment ? reward.count : 1;
        result.equipCode.insert(result.equipCode.end(), pieces, PublicMethod::goodsIdOf(database, reward));
    }
    request.reply(result);
}

const Registration registration("exchangeShops", [](Hooks& hooks) {
    hooks.onNewDay(newDay);
    hooks.on(look);
    hooks.on(buy);
    hooks.on(refresh);
    hooks.on(forge);
});

}  // namespace
}  // namespace ms::server
