#pragma once

#include "app/db/Database.h"

// The player's level table read as steps: what one reward does to a player of a given level.

namespace ms::PublicMethod {

/// The levels that `exp` lifts a player who has just reached `level`.
int levelsGained(const Database& database, int level, int exp);

/// The lowest level from which a claim of `exp` lifts a player by one level at most.
int firstLevelFittingOneStep(const Database& database, int exp);

}  // namespace ms::PublicMethod
