/*
 * Turns a pack or card and its buyer into an order, writes it in the form that each phone's host
 * takes, and reads the host's answer. buyerOf and makeOrder gather the fields first;
 * androidOrderJson or iosOrderRecord then packs them, and paymentWentThrough later judges the
 * callback. All of it works on its arguments alone, with the platform and the time passed in, so
 * the platform given to makeOrder must match the form chosen afterwards.
 */
#include "app/scenes/shop/Order.h"

#include <nlohmann/json.hpp>

#include "app/db/ShopRows.h"
#include "app/rules/Accounts.h"
#include "app/user/User.h"

namespace ms {
namespace {

constexpr int kPaid = 1;

std::string productNameOf(const Purchasable& item, PurchaseKind kind) {
    switch (kind) {
        case PurchaseKind::monthCard: return "月卡";
        case PurchaseKind::weekCard: return "周卡";
        default: return std::to_string(item.value) + "钻石";
    }
}

// With the prefix "p.", a pack of 60 is "p.60diamond" on iOS and "60diamond" on Android. A month
// card of 100 a day is "p.monthCard" and "100mothcard". These must match the store's own spelling
// to the letter.
std::string productIdOf(const Purchasable& item, PurchaseKind kind, Platform platform, const std::string& prefix) {
    const bool ios = platform == Platform::ios;
    const char* ending = "diamond";
    // The Android store's card identifiers carry the daily diamonds, and the month card's is spelt so there.
    if (kind == PurchaseKind::monthCard) ending = ios ? "monthCard" : "mothcard";
    if (kind == PurchaseKind::weekCard) ending = ios ? "weekCard" : "weekcard";
    if (ios) return prefix + (kind == PurchaseKind::pack ? std::to_string(item.value) : "") + ending;
    return std::to_string(item.value) + ending;
}

// A month card gives "2_" followed by a JSON object with the user, ip and port. The number is the
// enum's value, so renumbering PurchaseKind changes what is sent.
std::string userInfoOf(PurchaseKind kind, const Buyer& buyer) {
    const nlohmann::json server{{"user", buyer.userID}, {"ip", buyer.logicHost}, {"port", buyer.logicPort}};
    return std::to_string(static_cast<int>(kind)) + "_" + server.dump();
}

/// Hosts write the code as a number or as a text.
bool isPaid(const nlohmann::json& code) {
    // The type is tested before each get, which would throw on a mismatch. The number 1 and the
    // text "1" pass; 1.0, true and "01" do not.
    return (code.is_number_integer() && code.get<int>() == kPaid) ||
           (code.is_string() && code.get<std::string>() == std::to_string(kPaid));
}

}  // namespace

PurchaseKind purchaseKindOf(db::CardType card) {
    return card == db::CardType::month ? PurchaseKind::monthCard : PurchaseKind::weekCard;
}

Buyer buyerOf(const User& user, std::string logicHost, std::uint16_t logicPort) {
    return {user.userID, PublicMethod::getAccountID(user), user.name, user.lv, std::move(logicHost), logicPort};
}

Order makeOrder(const Purchasable& item, PurchaseKind kind, const Buyer& buyer, Platform platform,
                const std::string& iosPrefix, std::int64_t nowSeconds) {
    // waresId is not named here and so keeps its default of 1.
    return {.price = item.cost,
            .productName = productNameOf(item, kind),
            .mid = buyer.accountId,
            .orderId = nowSeconds,
            .userInfo = userInfoOf(kind, buyer),
            .productId = productIdOf(item, kind, platform, iosPrefix),
            .buyer = buyer};
}

// The texts must be valid UTF-8, the role's name included, since dump throws on anything else.
std::string androidOrderJson(const Order& order) {
    const nlohmann::json json{{"waresId", order.waresId},
                              {"price", order.price},
                              {"productName", order.productName},
                              {"mid", order.mid},
                              {"orderId", order.orderId},
                              {"userInfo", order.userInfo},
                              {"productId", order.productId},
                              {"count", 1},
                              {"balance", ""},
                              {"partyName", ""},
                              {"serverId", ""},
                              {"serverName", ""},
                              {"vip", ""},
                              {"roleId", order.buyer.userID},
                              {"roleName", order.buyer.name},
                              {"lv", order.buyer.lv}};
    return json.dump();
}

// Unlike the Android text, this sends the order number as a string and names the product "iosID".
// The buyer appears only through mid and userInfo.
std::map<std::string, BridgeValue> iosOrderRecord(const Order& order, BridgeCallback callback) {
    return {{"waresId", order.waresId},
            {"price", order.price},
            {"productName", order.productName},
            {"mid", order.mid},
            {"orderId", std::to_string(order.orderId)},
            {"userInfo", order.userInfo},
            {"iosID", order.productId},
            {"callback", std::move(callback)}};
}

bool paymentWentThrough(const BridgeAnswer& answer, Platform platform) {
    if (platform == Platform::ios) {
        const auto code = answer.record.find("code");
        return code != answer.record.end() && code->second == std::to_string(kPaid);
    }
    // With exceptions turned off, text that is no JSON gives a discarded value, which is_object
    // refuses, so a broken or empty answer counts as unpaid.
    const nlohmann::json json = nlohmann::json::parse(answer.text, nullptr, false);
    return json.is_object() && json.contains("code") && isPaid(json["code"]);
}

}  // namespace ms
