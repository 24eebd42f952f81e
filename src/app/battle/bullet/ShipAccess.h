#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace ms::battle {

class Actor;
class Map;

// What projectiles use of the two motherships: each as a combat object, and the point it aims at. Only the ship
// classes know more, so the projectiles need nothing else of them.

/// Null while the battlefield has no such ship.
Actor* playerShipOf(const Map& map);
Actor* opponentShipOf(const Map& map);
/// Where the ship aims now; none without the ship or before it aims.
std::optional<Vec2> playerAimOf(const Map& map);
std::optional<Vec2> opponentAimOf(const Map& map);

}  // namespace ms::battle
