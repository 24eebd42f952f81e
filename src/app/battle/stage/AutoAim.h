#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace ms::battle {

class Map;

/// The point that automatic aiming shoots at: the collision centre of the nearest monster on the screen that may be
/// shot (alive, touchable, neither a timed object nor a unit to be protected; never a summoned unit). On a tie the
/// earlier in the layer's order wins. Nothing when there is none. `spareRebounding` also passes over the monsters whose
/// kill hurts the ship, as a player does in the activity stages, which have no automatic aim of their own.
std::optional<Vec2> autoAimTarget(const Map& map, Vec2 origin, bool spareRebounding = false);

}  // namespace ms::battle
