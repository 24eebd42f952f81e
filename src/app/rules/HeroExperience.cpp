#include "app/rules/HeroExperience.h"

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/Inventory.h"
#include "app/rules/Numbers.h"
#include "app/rules/TeamPower.h"
#include "engine/base/OneBased.h"

namespace ms::PublicMethod {
namespace {

const std::vector<int>* levelsOf(const Database& database, const Hero& hero) {
    const db::Gun* row = database.guns.find(hero.id);
    return row && !row->lvexp.empty() ? &row->lvexp : nullptr;
}

/// The experience at which a level begins.
int levelStart(const std::vector<int>& levels, int level) {
    return level <= 1 ? 0 : nearestNth(levels, level - 1);
}

double fractionAt(const std::vector<int>& levels, int level, int exp) {
    const int start = levelStart(levels, level);
    const int span = nearestNth(levels, level) - start;
    // The last level of a row may have no span to fill.
    return span > 0 ? std::clamp(double(exp - start) / span, 0.0, 1.0) : 1.0;
}

/// The highest experience that the player's level allows a general.
int expCap(const User& user, const std::vector<int>& levels) {
    return nearestNth(levels, user.lv);
}

}  // namespace

double expFraction(const Database& database, const Hero& hero) {
    const auto* levels = levelsOf(database, hero);
    return levels ? fractionAt(*levels, hero.lv, hero.exp) : 0;
}

ExpGain previewExp(const User& user, const Database& database, const Hero& hero, int gained) {
    const auto* levels = levelsOf(database, hero);
    if (!levels) return {};
    Hero after = hero;
    grantHeroExp(user, database, after, gained);
    if (after.lv == hero.lv) return {false, fractionAt(*levels, hero.lv, after.exp)};
    return {true, fractionAt(*levels, hero.lv + 1, after.exp)};
}

int expRoom(const User& user, const Database& database, const Hero& hero) {
    const auto* levels = levelsOf(database, hero);
    const int top = std::min(user.lv, maxHeroLevel(database, hero));
    if (!levels || hero.lv >= top) return 0;
    // A full bar at the lower of the two caps.
    return std::max(0, nearestNth(*levels, top) - hero.exp);
}

void grantHeroExp(const User& user, const Database& database, Hero& hero, int gained) {
    const auto* levels = levelsOf(database, hero);
    if (!levels || gained <= 0) return;
    const int cap = expCap(user, *levels);
    if (hero.exp >= cap) return;
    hero.exp = std::min(cappedSum(hero.exp, gained), cap);
    while (hero.lv < user.lv && hero.lv < std::ssize(*levels) && hero.exp >= nth(*levels, hero.lv)) {
        ++hero.lv;
    }
}

void grantBattleExp(User& user, const Database& database, int playerExp, int heroExp) {
    grant(user, database, {RewardKind::playerExp, {}, playerExp});
    for (const Seat seat : kSeats) {
        if (Hero* hero = user.findHero(user.teams[seat])) grantHeroExp(user, database, *hero, heroExp);
    }
    // Levels gained raise the lineup's power, which rankings and snapshots read from the record.
    updateStrength(user, database);
}

}  // namespace ms::PublicMethod
