#pragma once

#include <cstdint>

#include "app/db/Database.h"
#include "app/db/StageRows.h"
#include "app/scenes/results/Results.h"
#include "app/user/User.h"

namespace ms::bot {

/// A campaign battle as the game ends it: the result that its result box reports.
struct Fought {
    BattleResult result;
    bool won = false;
    double seconds = 0;
};

/// Plays a campaign stage (or the scripted first battle) with automatic aim on the fixed step, with the record as
/// the battle scene takes it, and tells how it ended as the scene would. Runs inside the engine that is current.
Fought fight(const Database& database, const User& player, const db::Stage& row, std::uint64_t seed);

}  // namespace ms::bot
