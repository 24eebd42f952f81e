#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/Host.h"

namespace ms {

struct User;

namespace db {
enum class CardType;
}

/// What a purchase for money buys; a card's kind is its type plus one.
enum class PurchaseKind { pack = 1, monthCard, weekCard };

PurchaseKind purchaseKindOf(db::CardType card);

/// A diamond pack or a card, as the store sells it.
struct Purchasable {
    /// Yuan: the price in the phone's store and the amount that the server credits.
    int cost = 0;
    /// The diamonds of a pack, or those that a card gives each day.
    int value = 0;
};

/// Who buys, and on which logic server, so that the payment service can credit the right role.
struct Buyer {
    std::string userID;
    /// The role's id without its last four characters.
    std::string accountId;
    std::string name;
    int lv = 1;
    std::string logicHost;
    std::uint16_t logicPort = 0;
};

Buyer buyerOf(const User& user, std::string logicHost, std::uint16_t logicPort);

/// The order handed to the phone's store.
struct Order {
    int waresId = 1;
    int price = 0;
    std::string productName;
    std::string mid;
    std::int64_t orderId = 0;
    std::string userInfo;
    /// The store's product; on iOS it begins with the configured prefix.
    std::string productId;
    Buyer buyer;
};

Order makeOrder(const Purchasable& item, PurchaseKind kind, const Buyer& buyer, Platform platform,
                const std::string& iosPrefix, std::int64_t nowSeconds);

/// The Android host's text, which also carries its fields for the channel's cashier.
std::string androidOrderJson(const Order& order);
/// The iOS host's record; `callback` is the completion callback.
std::map<std::string, BridgeValue> iosOrderRecord(const Order& order, BridgeCallback callback);

/// Whether the completion callback says that the payment went through: its `code` is 1.
bool paymentWentThrough(const BridgeAnswer& answer, Platform platform);

}  // namespace ms
