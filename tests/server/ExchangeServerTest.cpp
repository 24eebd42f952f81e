/*
 * Tests the exchange shop and the forge boxes through messages. A page is looked at first, which
 * gives its entries, and an entry is then bought by its index, not by its slot. An index stays
 * valid until the page is restocked, by a paid refresh or by the clock, so the tests take the
 * first entry's index as the mark of a stock. Tokens, shards and goods are counted in the player's
 * materials before and after.
 */
#include "app/db/ItemRows.h"
#include "app/db/ServerRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Exchange.h"
#include "app/rules/Bag.h"
#include "app/rules/ShopGoods.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

using msg::ShopType;

// The two counters read the player's state afresh at each call, so they can be called on both
// sides of a request.
class ExchangeServer : public ServerTest {
protected:
    msg::ReqPvpShopSwap look(ShopType type) { return send(msg::ReqPvpShopSwapInfo{type}).get<msg::ReqPvpShopSwap>(); }
    int tokens() { return PublicMethod::getMaterialNum(user(), db::kArenaTokenId); }
    int shards() { return PublicMethod::getMaterialNum(user(), db::kShardId); }
};

TEST_F(ExchangeServer, AnEntryIsBoughtOnceForItsPriceAndStaysBoughtAfterARestart) {
    const auto stock = look(ShopType::arena);
    ASSERT_EQ(stock.pvpShopList.size(), 6u);
    EXPECT_EQ(stock.nextRefreshCTime, "18:00:00");  // the tests start at noon
    const msg::ShopEntry entry = stock.pvpShopList.front();
    EXPECT_EQ(send(msg::SendPvpShopSwap{ShopType::arena, entry.index}).failure(), FailType::ITEM_LESS);

    // Grants exactly the price, so that a successful buy must leave 0 tokens.
    admin(fmt::format("grant {} {}", db::kArenaTokenCode, entry.consumeNum));
    ASSERT_TRUE(send(msg::SendPvpShopSwap{ShopType::arena, entry.index}).ok());
    EXPECT_EQ(tokens(), 0);
    EXPECT_EQ(PublicMethod::getMaterialNum(user(), entry.id), entry.num);
    // The price is granted again, so that the second refusal can only come from the entry being
    // sold already, not from missing tokens.
    admin(fmt::format("grant {} {}", db::kArenaTokenCode, entry.consumeNum));
    EXPECT_FALSE(send(msg::SendPvpShopSwap{ShopType::arena, entry.index}).ok());

    restart();
    // The same index shows that the restart did not restock the page, and isExchange that the buy
    // was kept with it.
    const auto kept = look(ShopType::arena);
    EXPECT_EQ(kept.pvpShopList.front().index, entry.index);
    EXPECT_EQ(kept.pvpShopList.front().isExchange, 1);
}

TEST_F(ExchangeServer, EachShelfHoldsWhatTheDropRowOfOneOfItsSlotsEntriesGives) {
    for (const auto& [type, table] : {std::pair{ShopType::arena, db.pvpShop.get()},
                                      {ShopType::gold, db.goldShop.get()},
                                      {ShopType::diamond, db.diamondShop.get()}}) {
        const auto shelves = look(type).pvpShopList;
        // This must hold before the loop, which uses the shelf's slot to index the table's row of
        // offers.
        ASSERT_EQ(shelves.size(), table->exchange.size());
        for (std::size_t slot = 0; slot < shelves.size(); ++slot) {
            std::vector<std::pair<int, int>> offered;
            for (const db::ShelfOffer& offer : table->exchange[slot]) {
                // An offer names a drop row by its code, and what lies on the shelf is that row's
                // first reward. Id and count are compared as a pair, since the right goods in the
                // wrong amount would be an error too.
                const Reward& goods = db.dropData.at(offer.code).drop.front().reward;
                offered.emplace_back(PublicMethod::goodsIdOf(db, goods), goods.count);
            }
            EXPECT_THAT(offered, testing::Contains(std::pair{shelves[slot].id, shelves[slot].num}))
                << static_cast<int>(type) << " slot " << slot + 1;
        }
    }
}

TEST_F(ExchangeServer, GoldAndDiamondPagesChargeTheirOwnCurrency) {
    // Both balances are filled well above the prices, so that the buys succeed and a charge to the
    // wrong currency would show.
    edit([](User& user) {
        user.money = 1'000'000;
        user.diamond = 10'000;
    });
    for (const ShopType type : {ShopType::gold, ShopType::diamond}) {
        const msg::ShopEntry entry = look(type).pvpShopList.back();
        // These pages' slots give no price: the server's terms price each slot.
        const char* table = type == ShopType::gold ? "goldShop" : "diamondShop";
        // The last entry of the page is matched with the last price in the terms, so the two lists
        // must run in the same slot order.
        EXPECT_EQ(entry.consumeNum, db.serverTerms->shelfPrices.at(table).back()) << table;
        const int gold = user().money;
        const int diamonds = user().diamond;
        ASSERT_TRUE(send(msg::SendPvpShopSwap{type, entry.index}).ok());
        // On each pass one of the two balances drops by the price and the other must stay exactly
        // as it was.
        EXPECT_EQ(user().money, gold - (type == ShopType::gold ? entry.consumeNum : 0));
        EXPECT_EQ(user().diamond, diamonds - (type == ShopType::diamond ? entry.consumeNum : 0));
    }
    // The legion page is not served here: the answer holds no stock at all.
    EXPECT_FALSE(send(msg::ReqPvpShopSwapInfo{ShopType::legion}).has<msg::ReqPvpShopSwap>());
}

TEST_F(ExchangeServer, PaidRefreshesFollowTheirPriceListUntilTheDayHasNoneLeft) {
    // The six refreshes cost 1 + 5 + 10 + 20 + 50 + 50 = 136, so 864 tokens remain and the seventh
    // is refused for its count, not its price.
    admin(fmt::format("grant {} 1000", db::kArenaTokenCode));
    const int oldIndex = look(ShopType::arena).pvpShopList.front().index;
    for (const int cost : {1, 5, 10, 20, 50, 50}) {
        const int before = tokens();
        const Answer answer = send(msg::SendImmediatelyRefresh{ShopType::arena});
        ASSERT_TRUE(answer.ok());
        EXPECT_EQ(tokens(), before - cost);
    }
    EXPECT_EQ(look(ShopType::arena).useRefreshCounts, 6);
    EXPECT_FALSE(send(msg::SendImmediatelyRefresh{ShopType::arena}).ok());
    // The old stock's entries are gone, and so cannot be bought by their old index.
    EXPECT_FALSE(send(msg::SendPvpShopSwap{ShopType::arena, oldIndex}).ok());

    // The count of paid refreshes belongs to the day and starts again from 0.
    skip(kSecondsPerDay);
    EXPECT_EQ(look(ShopType::arena).useRefreshCounts, 0);
}

TEST_F(ExchangeServer, TheGoldPageRefreshesForDiamonds) {
    // Enough diamonds for one refresh at 10, and no gold, which shows that the gold page does not
    // take its own currency for a refresh.
    edit([](User& user) {
        user.money = 0;
        user.diamond = 10;
    });
    ASSERT_TRUE(send(msg::SendImmediatelyRefresh{ShopType::gold}).ok());
    EXPECT_EQ(user().diamond, 0);
    EXPECT_EQ(send(msg::SendImmediatelyRefresh{ShopType::gold}).failure(), FailType::DIAMOND_LESS);
}

TEST_F(ExchangeServer, ShelvesAreStockedAnewAtTheirHours) {
    const int before = look(ShopType::arena).pvpShopList.front().index;
    skip(5 * 3600);  // 17:00
    EXPECT_EQ(look(ShopType::arena).pvpShopList.front().index, before);
    // Exactly 18:00, the hour announced at noon: the stock is renewed at that moment, not after
    // it, and the page names 21:00 as the next time.
    skip(3600);
    const auto renewed = look(ShopType::arena);
    EXPECT_NE(renewed.pvpShopList.front().index, before);
    EXPECT_EQ(renewed.nextRefreshCTime, "21:00:00");
    skip(4 * 3600);  // 22:00: the first renewal of the next day
    EXPECT_EQ(look(ShopType::arena).nextRefreshCTime, "09:00:00");
}

TEST_F(ExchangeServer, AForgeBoxTakesItsShardsAndGivesEquipment) {
    // One shard short of the 20 that box 2 takes. Box 4 does not exist, and is refused for that
    // rather than for the shards.
    admin(fmt::format("grant {} 19", db::kShardCode));
    EXPECT_EQ(send(msg::SwapPiece{2}).failure(), FailType::ITEM_LESS);
    EXPECT_EQ(send(msg::SwapPiece{4}).failure(), FailType::EXCHANGE_EQUIP_NOT_FOUND_TYPE);
    admin(fmt::format("grant {} 1", db::kShardCode));
    const std::size_t items = user().gunEquip.size();
    const Answer answer = send(msg::SwapPiece{2});
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(shards(), 0);
    const auto result = answer.get<msg::SwapPieceResult>();
    // Must stop the test here if the list is empty, since its first code is read below. Each code
    // stands for one item added to gunEquip.
    ASSERT_FALSE(result.equipCode.empty());
    EXPECT_EQ(user().gunEquip.size(), items + result.equipCode.size());
    EXPECT_TRUE(db.equip.findById(result.equipCode.front()));

    admin(fmt::format("grant {} 20", db::kShardCode));
    // Leaves no free place in the bag. The box must be refused before the shards are taken, so all
    // 20 are still there.
    edit([](User& user) { user.bagSize = static_cast<int>(user.gunEquip.size()); });
    EXPECT_EQ(send(msg::SwapPiece{2}).failure(), FailType::EQUIP_BAG_SIZE);
    EXPECT_EQ(shards(), 20);
}

}  // namespace
}  // namespace ms::server
