#pragma once

#include <optional>
#include <vector>

#include "app/db/Database.h"
#include "app/db/ShipRows.h"
#include "app/user/User.h"

// The values of a mothership's parts, and the two numbers that sum up a side's strength.

namespace ms::PublicMethod {

/// A part's value with its talent, at a level or at the part's own; a level beyond the list counts as 0.
double getBaseProp(const Database& database, const Loadout& side, PartKind part, std::optional<int> level = {});
double getBaseProp(const User& user, const Database& database, PartKind part, std::optional<int> level = {});
/// The part's highest level on the active mothership.
int maxPartLevel(const User& user, const Database& database, PartKind part);
/// What that level of a part of the active mothership takes, or null.
const db::PartLevel* getNextLvCond(const User& user, const Database& database, PartKind part, int level);
/// The locked stations of the active mothership, past the hull, whose stage gate is passed and whose first level costs
/// nothing: they open as soon as the stage that gates them is cleared.
std::vector<Station> freeStations(const User& user, const Database& database);

/// A sunk ship fades for this long before its fight is decided.
inline constexpr double kSinkingSeconds = 2;

/// The hull points that a side's ship goes into battle with; the generals' armour counts once they are aboard.
double hullPoints(const Database& database, const Loadout& side, bool generalsAboard = true);

int combatPower(const Database& database, const Loadout& side);
int teamDefense(const Database& database, const Loadout& side);

/// Work out the player's combat power and defence, and store them in the record.
int checkPower(User& user, const Database& database);
int getAllHeroDefen(User& user, const Database& database);
/// Both at once.
void updateStrength(User& user, const Database& database);

}  // namespace ms::PublicMethod
