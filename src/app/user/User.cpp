/*
 * Fills the record of a new player and answers lookups in it. The constructor builds the
 * mothership and the sample opponent from the same starting parts. A lookup that misses gives null
 * or empty values and leaves the record unchanged.
 */
#include "app/user/User.h"

#include <algorithm>
#include <utility>

namespace ms {
namespace {

MotherBase startingBase() {
    MotherBase base;
    for (MotherPart& part : base) {
        part.lv = 1;
        part.exp = 1;
    }
    // The default variant has part id 0 and is not in use, so activeVariant() returns 0 for it.
    base[PartKind::hull].remould.emplace_back();
    return base;
}

/// Lets a PvP battle start before any snapshot has arrived.
Opponent sampleOpponent() {
    Opponent opponent;
    Loadout& loadout = opponent.loadout;
    loadout.code = "mother_01";
    loadout.base = startingBase();
    loadout.position = kAllUnitsOpen;
    loadout.teams[Seat::mainGeneral].emplace().id = "zhangfei_101_1";
    loadout.teams[Seat::machineGun].emplace().id = "guanyu_101_1";
    return opponent;
}

}  // namespace

User::User() : pvpPlayerData(sampleOpponent()) {
    bases[currBase] = startingBase();
}

const Hero* User::findHero(int index) const {
    const auto found = heros.find(index);
    return found == heros.end() ? nullptr : &found->second;
}

Hero* User::findHero(int index) {
    return const_cast<Hero*>(std::as_const(*this).findHero(index));
}

// The pointer leads into the vector, so adding or erasing items in gunEquip can invalidate it.
const EquipItem* User::findItem(int index) const {
    const auto found = std::ranges::find(gunEquip, index, &EquipItem::index);
    return found == gunEquip.end() ? nullptr : &*found;
}

EquipItem* User::findItem(int index) {
    return const_cast<EquipItem*>(std::as_const(*this).findItem(index));
}

WornItems User::wornBy(int heroIndex) const {
    const auto found = equip.find(heroIndex);
    return found == equip.end() ? WornItems{} : found->second;
}

const MotherBase& User::base() const {
    // One shared empty value gives the returned reference something that outlives the call.
    static const MotherBase none;
    const auto found = bases.find(currBase);
    return found == bases.end() ? none : found->second;
}

const UnitLocks& User::locks() const {
    static const UnitLocks none;
    const auto found = position.find(currBase);
    return found == position.end() ? none : found->second;
}

bool User::operator==(const User&) const = default;

}  // namespace ms
