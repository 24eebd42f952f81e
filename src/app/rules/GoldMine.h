#pragma once

#include <span>

#include "app/db/Database.h"
#include "app/user/User.h"

namespace ms::PublicMethod {

/// The gold an hour of these generals, with the mine's talent and before the VIP bonus. A general who is not owned adds
/// nothing; at one whose row is gone the count stops, and the generals before him stand.
double mineYield(const User& user, const Database& database, std::span<const int> heroIndices);
/// The share that the player's VIP level adds to the mine's output; 0 without a bonus.
double mineVipBonus(const User& user, const Database& database);
/// The output that the mine really gives, and shows: with the VIP bonus.
double mineShownYield(const User& user, const Database& database, double yield);
/// The gold that the mine holds at most, by the player's level.
int mineCapacity(const User& user, const Database& database);

}  // namespace ms::PublicMethod
