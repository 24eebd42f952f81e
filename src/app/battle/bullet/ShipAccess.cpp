/*
 * Finds the two motherships by looking in their battlefield layers, and asks a ship found there
 * for its aim point.
 */
#include "app/battle/bullet/ShipAccess.h"

#include "app/battle/Map.h"

namespace ms::battle {

namespace {

/// A ship lives in its own layer, which holds nothing else.
Actor* shipIn(const Map& map, Layer layer) {
    // A handle whose ship is gone gives null and is passed over, so the result is the first live
    // ship or null.
    for (const Handle<Actor>& handle : map.layer(layer))
        if (Actor* ship = handle.get()) return ship;
    return nullptr;
}

std::optional<Vec2> aimIn(const Map& map, Layer layer) {
    const Actor* ship = shipIn(map, layer);
    return ship ? ship->aimPoint() : std::nullopt;
}

}  // namespace

Actor* playerShipOf(const Map& map) {
    return shipIn(map, Layer::mother);
}

Actor* opponentShipOf(const Map& map) {
    return shipIn(map, Layer::othermother);
}

std::optional<Vec2> playerAimOf(const Map& map) {
    return aimIn(map, Layer::mother);
}

std::optional<Vec2> opponentAimOf(const Map& map) {
    return aimIn(map, Layer::othermother);
}

}  // namespace ms::battle
