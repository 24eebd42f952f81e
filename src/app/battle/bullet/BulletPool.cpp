/*
 * Stores spent plain projectiles on shelves keyed by the address of their row: keep detaches and
 * shelves one, and take pops the last one and renews it for its camp.
 */
#include "app/battle/bullet/BulletPool.h"

#include "app/battle/bullet/Bullet.h"
#include "app/db/BulletRows.h"

namespace ms::battle {

BulletPool::BulletPool() = default;

BulletPool::~BulletPool() = default;

bool BulletPool::keeps(const db::BulletRow& row) {
    return row.type == db::BulletKind::jichu && row.effect.empty();
}

std::unique_ptr<Bullet> BulletPool::take(const db::BulletRow& row, Camp camp) {
    const auto shelf = shelves_.find(&row);
    if (shelf == shelves_.end() || shelf->second.empty()) return nullptr;
    std::unique_ptr<Bullet> bullet = std::move(shelf->second.back());
    shelf->second.pop_back();
    bullet->renew(camp);
    return bullet;
}

void BulletPool::keep(Bullet& bullet) {
    // Without ownership from detach there is nothing to shelve, so the call ends there.
    std::unique_ptr<Node> owned = bullet.detach();
    if (!owned) return;
    bullet.releaseHandles();
    shelves_[&bullet.row()].emplace_back(static_cast<Bullet*>(owned.release()));
}

}  // namespace ms::battle
