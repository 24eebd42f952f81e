#pragma once

#include <string>
#include <vector>

#include "app/battle/BattleTypes.h"
#include "engine/base/Geometry.h"

namespace ms::db {
struct BulletRow;
}

namespace ms::battle {

class Actor;
class Map;

/// The one place where projectiles are made: every shooter asks it for the projectiles of a bullet code, and it
/// builds the kind that the row names, places and launches it, sets its damage and adds it to the battlefield.
namespace BulletFactory {

/// What a code makes: one projectile, the children of a fan, or the units a summoning shot calls. Empty without a
/// map or for a code with no row. Directions are degrees counter-clockwise from +x, in battlefield coordinates, but
/// for the opponent's homing missiles, whose angles are mirrored: its battery fires them at 0, which flies left.
std::vector<Actor*> newBullet(const std::string& code, const BulletAttack& attack, Vec2 at, double direction, Map* map,
                              Camp camp);

/// A fan: one child for each angle of the row, around the direction turned to face the camp's enemy.
std::vector<Actor*> multiBullet(const db::BulletRow& row, const BulletAttack& attack, Vec2 at, double direction,
                                Map& map, Camp camp);

/// The direction that a fan spreads around: the player's side faces right, the opponent's left.
double fanDirection(double direction, Camp camp);

}  // namespace BulletFactory

}  // namespace ms::battle
