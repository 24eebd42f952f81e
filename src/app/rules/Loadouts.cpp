/*
 * Searches the player's generals by their table row and copies what he owns into the values that a
 * battle side is built from. The searches share one helper that pairs a hero with his row in the
 * guns table. makeLoadout goes from seat to hero index to hero, and fighterOf then adds the items
 * he wears. The user is only read, and a returned hero pointer leads into user.heros, so it lasts
 * no longer than that entry.
 */
#include "app/rules/Loadouts.h"

#include <algorithm>

#include "app/db/GunRows.h"

namespace ms::PublicMethod {
namespace {

// The first match in the order of user.heros wins. A hero whose id has no row is passed over, so
// the test can rely on a row.
template <class Test>
const Hero* firstHeroWhoseRow(const User& user, const Database& database, Test passes) {
    for (const auto& [index, hero] : user.heros) {
        const db::Gun* row = database.guns.find(hero.id);
        if (row && passes(*row)) return &hero;
    }
    return nullptr;
}

}  // namespace

const Hero* IsHasHero(const User& user, const Database& database, int type, int forceType) {
    return firstHeroWhoseRow(user, database,
                             [&](const db::Gun& row) { return row.type == type && row.forceType == forceType; });
}

const Hero* ownedHero(const User& user, const Database& database, const db::Gun& row) {
    return firstHeroWhoseRow(user, database, [&](const db::Gun& owned) { return owned.id == row.id; });
}

// Index 0 is ruled out first, because a seat that holds 0 would otherwise match it.
bool isSeated(const User& user, const Hero& hero) {
    return hero.index != 0 && std::ranges::count(user.teams, hero.index) > 0;
}

bool getHeroStar(const User& user, const Database& database, const db::Gun& row) {
    const Hero* hero = ownedHero(user, database, row);
    return hero && isSeated(user, *hero);
}

Fighter fighterOf(const User& user, const Hero& hero) {
    Fighter fighter{.id = hero.id,
                    .lv = hero.lv,
                    .star = hero.star,
                    .gradeIndex = hero.gradeIndex,
                    .activeSkillID = hero.activeSkillID,
                    .skills = hero.skills,
                    .seated = isSeated(user, hero)};
    for (const int itemIndex : user.wornBy(hero.index)) {
        const EquipItem* item = user.findItem(itemIndex);
        // An index that no longer leads to an item adds nothing to the fighter.
        if (item) fighter.equip.push_back({item->equipId, item->levelPosition()});
    }
    return fighter;
}

Loadout makeLoadout(const User& user) {
    return makeLoadout(user, user.teams);
}

Loadout makeLoadout(const User& user, const Lineup& lineup) {
    Loadout side{.code = user.currBase,
                 .base = user.base(),
                 .position = user.locks(),
                 .talent = user.talent,
                 .power = user.power,
                 .defense = user.defense};
    for (const Seat seat : kSeats) {
        const Hero* hero = user.findHero(lineup[seat]);
        if (!hero) continue;
        side.teams[seat] = fighterOf(user, *hero);
        // fighterOf judges by user.teams, which may differ from the lineup given here, so a hero
        // seated only in this lineup is marked by hand.
        side.teams[seat]->seated = true;
    }
    return side;
}

}  // namespace ms::PublicMethod
