#pragma once

#include <optional>
#include <vector>

#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Exchange.h"
#include "app/user/User.h"

// The exchange shop's goods and prices, as its pages show them and the server charges them.

namespace ms::PublicMethod {

/// The table of a stocked page, what its goods cost and what a paid refresh costs.
struct StockedPage {
    const db::StockedShop* table = nullptr;
    /// A reward of the currency, whose count is left 0.
    Reward currency;
    Reward refreshCurrency;
    const std::vector<int>* refreshCosts = nullptr;
};

/// Nothing for a page that no version of the game shows.
std::optional<StockedPage> stockedPage(const Database& database, msg::ShopType type);

/// The price of the next paid refresh: the list's entry after those used, and its last beyond its end.
int refreshCost(const StockedPage& page, int used);
int refreshesLeft(const StockedPage& page, int used);

/// How much of a currency the player holds; materials count over all stacks.
int holding(const User& user, const Database& database, const Reward& currency);

/// The shop's number for a reward: 1 diamonds, 2 gold, 3 energy, else the row's id.
int goodsIdOf(const Database& database, const Reward& reward);
/// Which table answers first when an equipment row and a material row share a shop number: the stock tiles ask
/// the equipment, the forge result the materials.
enum class GoodsLookup { equipmentFirst, materialFirst };
/// The reward for a shop number; nothing for a number that no row has.
std::optional<Reward> goodsOf(const Database& database, int id, int count,
                              GoodsLookup order = GoodsLookup::equipmentFirst);

/// The renewal hours of a day, such as {9, 18, 21}: the last one that has passed, and the next, in seconds.
double lastRenewal(const std::vector<int>& hours, double now);
double nextRenewal(const std::vector<int>& hours, double now);

}  // namespace ms::PublicMethod
