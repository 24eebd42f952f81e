/*
 * Decides whether a recharge event has something to claim, by holding the player's record of that
 * event against the rows of the gift table. updateActivityTask finds the record and passes it to
 * the check for the type. Nothing is marked as claimed here.
 */
#include "app/rules/RechargeChecks.h"

#include <algorithm>

namespace ms::PublicMethod {
namespace {

constexpr int kLastLoginGiftDay = 7;

bool isClaimed(const RechargeRecord& record, int id) {
    return std::ranges::count(record.ids, id) > 0;
}

/// The meals in table order: the first whose hour has come decides, unless it is claimed.
bool powerCheck(const Database& database, const RechargeRecord& record, const Date& now) {
    for (const db::GiftRecharge& gift : database.giftRecharge) {
        if (gift.type != db::EventType::mealEnergy || !gift.energyTime) continue;
        const db::HourSpan hours = *gift.energyTime;
        // This lets in the whole last hour, and isMealTime then narrows it: with hours 12 to 14,
        // 14:01 still counts, while 14:02 ends the search with false.
        if (now.hour < hours.first || now.hour > hours.last) continue;
        if (!isMealTime(hours, now)) return false;
        if (!isClaimed(record, gift.id)) return true;
    }
    return false;
}

bool loginCheck(const User& user, const RechargeRecord& record, const db::GiftRecharge& gift) {
    // On day 3 the gifts for days 1 to 3 are open unless claimed; from day 8 on none is, claimed
    // or not.
    return user.accumulDay <= kLastLoginGiftDay && gift.giftsLv <= user.accumulDay && !isClaimed(record, gift.id);
}

/// The fund's record names its claimed steps from 0.
bool fundCheck(const User& user, const RechargeRecord& record, const db::GiftRecharge& gift) {
    // The first info entry tells whether the fund was bought; no entry means it was not.
    const bool isBought = !record.info.empty() && record.info.front().num != 0;
    for (int step = 0; isBought && step < std::ssize(gift.growthFund); ++step) {
        // For this event the claimed ids are step positions, not the gift's own id.
        if (gift.growthFund[step].level <= user.lv && !isClaimed(record, step)) return true;
    }
    return false;
}

}  // namespace

// Null when the table has no such row.
const db::GiftRecharge* heroEventRow(const Database& database) {
    const db::GiftRecharge* last = nullptr;
    for (const db::GiftRecharge& gift : database.giftRecharge) {
        if (gift.type == db::EventType::heroEvent) last = &gift;
    }
    return last;
}

bool isMealTime(db::HourSpan hours, const Date& now) {
    return now.hour == hours.last ? now.minute <= 1 : hours.first <= now.hour && now.hour < hours.last;
}

bool updateActivityTask(const User& user, const Database& database, db::EventType type, const Date& now) {
    const auto found = user.rechargeActivity.find(static_cast<int>(type));
    // Without a record for the event there is nothing to claim.
    if (found == user.rechargeActivity.end()) return false;
    const RechargeRecord& record = found->second;
    // Meals stay out of the any_of below, because there a row that says no would not stop the
    // search.
    if (type == db::EventType::mealEnergy) return powerCheck(database, record, now);

    return std::ranges::any_of(database.giftRecharge, [&](const db::GiftRecharge& gift) {
        if (gift.type != type) return false;
        switch (type) {
            case db::EventType::loginReward: return loginCheck(user, record, gift);
            case db::EventType::growthFund: return fundCheck(user, record, gift);
            default: return false;
        }
    });
}

}  // namespace ms::PublicMethod
