#pragma once

#include "app/db/Database.h"
#include "app/db/Reward.h"
#include "app/user/User.h"

// Changes to what a player owns. Each also advances the missions that count it, so the server, which makes the
// change, and the client, which repeats it from a push, arrive at the same progress.

namespace ms::PublicMethod {

/// A player at level 1 with one general on the main seat, but no id or name yet.
User newPlayer(const Database& database, double now);

/// Stores a general under its index, in place of any that is there.
void putHero(User& user, const Database& database, const Hero& hero);
/// A new general of level 1 with the skills of his type.
Hero& addHero(User& user, const Database& database, const db::Gun& row);
/// Opens, at level 1, the skills that the general's class has reached.
void unlockSkills(const Database& database, Hero& hero);

/// Stores an item under its index; true when that index is new to the bag.
bool putEquip(User& user, const Database& database, const EquipItem& item);
/// A new item of level 1. The reference holds until the bag changes again.
EquipItem& addEquip(User& user, const Database& database, const db::Equip& row);
/// Takes an item out of the bag and off its wearer; false when there is none.
bool removeEquip(User& user, int itemIndex);

/// Fills the material's first stack and starts new ones for the rest.
void addMaterial(User& user, const Database& database, int materialId, int count);
/// Takes from the first stacks on, as much as there is.
void consumeMaterial(User& user, int materialId, int count);
/// False, and nothing taken, when there is too little.
[[nodiscard]] bool takeMaterial(User& user, int materialId, int count);

/// Gives a reward, even beyond the room in the bags. Each new player level brings a talent point and energy.
void grant(User& user, const Database& database, const Reward& reward);

}  // namespace ms::PublicMethod
