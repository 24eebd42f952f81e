/*
 * Projects level and experience locally from the general's table of experience totals. check()
 * moves the projected level and reports how feeding goes on; progress() then reads that level, so
 * check() comes first.
 */
#include "app/scenes/generals/SoulFeed.h"

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/rules/GeneralGrowth.h"

namespace ms {

SoulFeed::SoulFeed(const User& user, const Database& database, const Hero& hero)
    : lvexp_(database.guns.at(hero.id).lvexp),
      playerLv_(user.lv),
      maxLv_(PublicMethod::maxHeroLevel(database, hero)),
      limitMaxLv_(std::min(user.lv, maxLv_)),
      lv_(hero.lv),
      localExp_(hero.exp) {}

// The total experience at which `level` ends. Level 0 gives 0, and a level beyond the table gives
// its last entry.
int SoulFeed::threshold(int level) const {
    if (level < 1 || lvexp_.empty()) return 0;
    return lvexp_[std::min<std::size_t>(level, lvexp_.size()) - 1];
}

int SoulFeed::expLimit() const {
    return threshold(maxLv_);
}

// With totals 100 and 250, 99 is level 1, 100 is already level 2, and 250 runs off the table and
// gives maxLv_ + 1.
int SoulFeed::levelOf(int exp) const {
    for (int level = 1; level <= std::ssize(lvexp_); ++level) {
        if (exp < threshold(level)) return level;
    }
    return maxLv_ + 1;
}

// With the player at 10 and a top level of 20, a general at 9 projected to 10 gives sendNow.
// Projected to 11 he is set to level 10 with its full experience, and gives stopAtCap.
SoulFeed::Outcome SoulFeed::check(int projectedExp) {
    if (lv_ >= maxLv_) return Outcome::atTop;
    const int projected = levelOf(projectedExp);
    if (projected > playerLv_ || projected > maxLv_) {
        if (lv_ >= limitMaxLv_) return projected > playerLv_ ? Outcome::atPlayer : Outcome::atTop;
        lv_ = limitMaxLv_;
        localExp_ = threshold(limitMaxLv_);
        return Outcome::stopAtCap;
    }
    if (projected == lv_ && lv_ >= playerLv_) return Outcome::atPlayer;
    lv_ = projected;
    return projected == playerLv_ || projected == maxLv_ ? Outcome::sendNow : Outcome::feed;
}

// With totals 100 and 250, level 2 and 130 experience give {30, 150}.
std::pair<int, int> SoulFeed::progress(int exp) const {
    const int start = threshold(lv_ - 1);
    return {exp - start, threshold(lv_) - start};
}

}  // namespace ms
