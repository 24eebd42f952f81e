/*
 * Answers what each shop page sells for, what its refreshes cost and when its stock renews. A
 * StockedPage borrows pointers into the database, so the database must outlive it; refreshCost and
 * refreshesLeft read that page together with the number of refreshes already used. goodsIdOf and
 * goodsOf translate between rewards and shop numbers, in opposite directions. The renewal
 * functions keep no clock of their own and work from the `now` they are given.
 */
#include "app/rules/ShopGoods.h"

#include <algorithm>

#include "app/db/ItemRows.h"
#include "app/rules/Bag.h"
#include "engine/base/Date.h"
#include "engine/base/Log.h"
#include "engine/base/OneBased.h"

namespace ms::PublicMethod {
namespace {

// goodsOf tests these three numbers before it looks in the tables, so a row with id 1, 2 or 3
// could not be reached by its shop number.
constexpr int kDiamondGoods = 1;
constexpr int kGoldGoods = 2;
constexpr int kEnergyGoods = 3;
constexpr double kSecondsPerHour = 3600;

/// The day's renewal moments that lie within the day that begins at `midnight`.
std::vector<double> renewalsOf(const std::vector<int>& hours, double midnight) {
    std::vector<double> moments;
    for (const int hour : hours) moments.push_back(midnight + hour * kSecondsPerHour);
    // Callers take the first, last or latest passed moment by position, so the hours may be listed
    // in any order.
    std::ranges::sort(moments);
    return moments;
}

double midnightOf(double now) {
    // The bracket is the time already gone today: at 10:00, 50400 seconds remain, so 86400 - 50400
    // = 36000 are taken off.
    return now - (kSecondsPerDay - Date::at(now).secondsToMidnight());
}

}  // namespace

std::optional<StockedPage> stockedPage(const Database& database, msg::ShopType type) {
    const Reward token = Reward::material(db::kArenaTokenCode, 0);
    switch (type) {
        case msg::ShopType::arena:
            return StockedPage{&*database.pvpShop, token, token, &database.pvpShop->tokenRefresh};
        // The gold page's refreshes are paid in diamonds, as its dialog shows them.
        case msg::ShopType::gold:
            return StockedPage{&*database.goldShop, Reward::gold(0), Reward::diamond(0),
                               &database.goldShop->diamondRefresh};
        case msg::ShopType::diamond:
            return StockedPage{&*database.diamondShop, Reward::diamond(0), Reward::diamond(0),
                               &database.diamondShop->diamondRefresh};
        // This page has no stocked table, so it leaves the switch and yields nothing.
        case msg::ShopType::legion: break;
    }
    return std::nullopt;
}

int refreshCost(const StockedPage& page, int used) {
    const std::vector<int>& costs = *page.refreshCosts;
    // Without a price list a refresh is free; the return also keeps clamp from getting an upper
    // bound below its lower one.
    if (costs.empty()) return 0;
    // nth counts from 1. With costs {10, 20, 50}, used 0 gives 10, used 2 gives 50, and used 7 is
    // clamped to entry 3, again 50.
    return nth(costs, std::clamp(used + 1, 1, static_cast<int>(costs.size())));
}

int refreshesLeft(const StockedPage& page, int used) {
    return std::max(0, page.table->frequencyRefresh - used);
}

int holding(const User& user, const Database& database, const Reward& currency) {
    switch (currency.kind) {
        case RewardKind::gold: return user.money;
        case RewardKind::diamond: return user.diamond;
        case RewardKind::material: return getMaterialNum(user, database, currency.code);
        default: return 0;
    }
}

int goodsIdOf(const Database& database, const Reward& reward) {
    switch (reward.kind) {
        case RewardKind::diamond: return kDiamondGoods;
        case RewardKind::gold: return kGoldGoods;
        case RewardKind::energy: return kEnergyGoods;
        // A reward names its row by code, while the shop number is the row's id, hence the lookup.
        case RewardKind::material: return database.material.at(reward.code).id;
        case RewardKind::equipment: return database.equip.at(reward.code).id;
        default: throw Error("the shop sells no reward of kind {}", static_cast<int>(reward.kind));
    }
}

std::optional<Reward> goodsOf(const Database& database, int id, int count, GoodsLookup order) {
    if (id == kDiamondGoods) return Reward::diamond(count);
    if (id == kGoldGoods) return Reward::gold(count);
    if (id == kEnergyGoods) return Reward::energy(count);
    const db::Equip* equipment = database.equip.findById(id);
    const db::Material* material = database.material.findById(id);
    // `order` matters only when both tables have the id; with a single match, that row answers
    // either way.
    if (material && (order == GoodsLookup::materialFirst || !equipment)) return Reward::material(material->code, count);
    if (equipment) return Reward::equipment(equipment->code, count);
    return std::nullopt;
}

double lastRenewal(const std::vector<int>& hours, double now) {
    if (hours.empty()) return 0;
    const double midnight = midnightOf(now);
    const std::vector<double> today = renewalsOf(hours, midnight);
    // Searching from the back finds the latest moment. One exactly at `now` counts as passed here,
    // while nextRenewal skips it, so the two never return the same moment.
    const auto passed = std::ranges::find_if(today.rbegin(), today.rend(), [now](double at) { return at <= now; });
    // With hours {9, 18, 21} at 08:00, nothing has passed today and the answer is 21:00 yesterday.
    return passed != today.rend() ? *passed : renewalsOf(hours, midnight - kSecondsPerDay).back();
}

double nextRenewal(const std::vector<int>& hours, double now) {
    if (hours.empty()) return 0;
    const double midnight = midnightOf(now);
    for (const double at : renewalsOf(hours, midnight)) {
        if (at > now) return at;
    }
    // After the day's last renewal, such as at 22:00 with {9, 18, 21}, the next is the earliest
    // one tomorrow.
    return renewalsOf(hours, midnight + kSecondsPerDay).front();
}

}  // namespace ms::PublicMethod
