#pragma once

#include <string>
#include <vector>

#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/db/Reward.h"

// The arena's rules that the lobby, the battle and the server share.

namespace ms::PublicMethod {

/// The arena token, which the arena pays out and its shop takes.
inline constexpr int kArenaToken = 50001112;

/// The event of an arena fight. A live match may name one (`pvpEvent` not 0); otherwise the mean power of the two
/// sides picks the band that holds it, low end in and high end out, with no top to the last band. A mean that no
/// band holds, as on a band's high end or in the unit between two bands, takes the first event, as does an event
/// that no row has. Rows without a band take no part. Null only for a table without events.
const db::ArenaEvent* arenaEventFor(const Database& database, double meanPower, int pvpEvent);

/// The row of a list of rank rewards that holds the rank; the last row when none does, null for an empty list.
const db::RankReward* rankRewardOf(const std::vector<db::RankReward>& rows, int rank);

/// The gold, diamonds and item of the ranking reward at a rank; amounts of 0 are left out unless they are kept, as
/// the rules show them.
std::vector<Reward> rankRewardsOf(const Database& database, const db::Arena& arena, int rank, bool keepZeros = false);

/// How long ago a fight was, in its largest whole unit: "(2小时前)"; empty for a fight of this second.
std::string fightAgo(double seconds);

}  // namespace ms::PublicMethod
