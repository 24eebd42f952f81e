#include "app/core/CreditTimers.h"

#include <utility>

#include "app/user/User.h"

namespace ms::city {
namespace {

/// Counts an offer whose time has passed, unless the count is at its cap; an offer past the cap keeps its time.
bool comeDue(int& seconds, int& count, int most) {
    if (count >= most) return false;
    ++count;
    seconds = 0;
    return true;
}

}  // namespace

void inMain(User& user, std::int64_t now) {
    user.mainTimeIn = now;
    // Consumed here, so that a city built before the last one has gone cannot count the same absence again.
    const std::optional<std::int64_t> leftAt = std::exchange(user.mainTimeOut, std::nullopt);
    if (!leftAt || user.remainingTime.empty()) return;
    const auto away = static_cast<int>(*user.mainTimeIn - *leftAt);

    user.freeCount = 0;
    for (auto& [index, seconds] : user.remainingTime) {
        if (seconds <= 0) {
            ++user.freeCount;
        } else if (seconds <= away) {
            comeDue(seconds, user.freeCount, kMostFreeDraws);
        } else {
            seconds -= away;
        }
    }
    for (auto& [type, seconds] : user.FreeForgeEquip) {
        if (seconds <= 0) continue;
        if (seconds <= away) {
            comeDue(seconds, user.counts, kMostFreeForges);
        } else {
            seconds -= away;
        }
    }
}

Credits CreditClock::advance(User& user, double dt) {
    Credits changed;
    if (!time_) {
        time_ = 0;
        return changed;
    }
    *time_ += dt;
    if (nowTime_ < kCheckSeconds) {
        nowTime_ += dt;
        return changed;
    }
    nowTime_ = 0;
    for (auto& [index, seconds] : user.remainingTime) {
        if (seconds > 0 && *time_ > seconds) changed.draws |= comeDue(seconds, user.freeCount, kMostFreeDraws);
    }
    for (auto& [type, seconds] : user.FreeForgeEquip) {
        if (seconds > 0 && *time_ > seconds) changed.forges |= comeDue(seconds, user.counts, kMostFreeForges);
    }
    return changed;
}

void CreditClock::leaveMain(User& user, std::int64_t now) const {
    if (!time_) return;
    const auto spent = static_cast<int>(*time_);
    for (auto& [index, seconds] : user.remainingTime) {
        if (seconds > 0) seconds = std::max(seconds - spent, 0);
    }
    for (auto& [type, seconds] : user.FreeForgeEquip) {
        if (seconds > 0) seconds = std::max(seconds - spent, 0);
    }
    user.mainTimeOut = now;
}

}  // namespace ms::city
