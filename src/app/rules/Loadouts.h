#pragma once

#include "app/db/Database.h"
#include "app/user/User.h"

// From what a player owns to what the formulas and the battle take.

namespace ms::PublicMethod {

/// The player's general of that type and force, or null.
const Hero* IsHasHero(const User& user, const Database& database, int type, int forceType);
/// The player's general whose row has the numeric id of this one, or null.
const Hero* ownedHero(const User& user, const Database& database, const db::Gun& row);

/// Whether the general sits in the lineup.
bool isSeated(const User& user, const Hero& hero);
bool getHeroStar(const User& user, const Database& database, const db::Gun& row);

Fighter fighterOf(const User& user, const Hero& hero);
Loadout makeLoadout(const User& user);
/// As it would be with another lineup.
Loadout makeLoadout(const User& user, const Lineup& lineup);

}  // namespace ms::PublicMethod
