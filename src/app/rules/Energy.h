#pragma once

#include <optional>

#include "app/db/Database.h"
#include "app/user/User.h"

// Energy comes back with time, by the same rule on the client and on the server.

namespace ms::PublicMethod {

/// Regeneration stops here; gifts and purchases may go beyond it.
int energyCap(const User& user, const Database& database);
/// The seconds that one point takes.
double energyPeriod(const User& user, const Database& database);

enum class EnergyTick { full, counting, gained };

/// Brings the energy up to a clock reading, with several points at once after a long gap.
EnergyTick regenerateEnergy(User& user, const Database& database, double now);
/// False, and nothing spent, when there is too little. Spending from a full tank starts a whole period.
[[nodiscard]] bool spendEnergy(User& user, const Database& database, int amount, double now);

/// The diamonds that today's next refill costs; none beyond the price list.
std::optional<int> energyPrice(const User& user, const Database& database);
/// The refills that the player's VIP level still allows today, and that the price list prices.
int energyPurchasesLeft(const User& user, const Database& database);

}  // namespace ms::PublicMethod
