#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "app/battle/BattleTypes.h"

namespace ms::db {
struct BulletRow;
}

namespace ms::battle {

class Bullet;

/// Plain projectiles kept when they are spent, each handed out again by the next shot of its row. A crowded field
/// spends hundreds a frame, and freeing a projectile's nodes, cold in memory by then, cost more than its whole flight.
class BulletPool {
public:
    BulletPool();
    ~BulletPool();
    BulletPool(const BulletPool&) = delete;
    BulletPool& operator=(const BulletPool&) = delete;

    /// Whether projectiles of the row are kept: those of the plain kind that have no pictures but their own.
    static bool keeps(const db::BulletRow& row);

    /// A kept projectile of the row, made new for `camp` and not yet on the battlefield; null when there is none.
    std::unique_ptr<Bullet> take(const db::BulletRow& row, Camp camp);
    /// Takes a spent projectile off the battlefield and keeps it. Handles to it read empty from then on.
    void keep(Bullet& bullet);

private:
    /// By row; the rows outlive the battlefield.
    std::unordered_map<const db::BulletRow*, std::vector<std::unique_ptr<Bullet>>> shelves_;
};

}  // namespace ms::battle
