#pragma once

#include "app/battle/BattleTypes.h"

namespace ms::battle {

/// Which of the two ships an object belongs to. Both run one code path; the opponent's is mirrored.
enum class Side { player, opponent };

/// The camp of a side's projectiles, stations and summoned units.
constexpr Camp campOf(Side side) {
    return side == Side::player ? Camp::own : Camp::opponent;
}

/// A side's guns never shoot backwards: the player's face +x, the opponent's -x.
constexpr double facing(Side side) {
    return side == Side::player ? 1 : -1;
}

}  // namespace ms::battle
