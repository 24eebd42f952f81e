/*
 * Turns a bullet code into actors on the battlefield. newBullet looks up the row, hands fans and
 * summoning shots to their own makers, and for the other kinds takes a kept projectile from the
 * pool or builds a new one. It then places the projectile, sets its damage and gives it to the
 * map. A fan comes back into newBullet once for each angle that has a child code, so a child
 * passes the same checks as a shot fired directly.
 */
#include "app/battle/bullet/BulletFactory.h"

#include <cmath>
#include <memory>

#include "app/battle/Map.h"
#include "app/battle/TestSetting.h"
#include "app/battle/bullet/BulletPool.h"
#include "app/battle/bullet/Explosive.h"
#include "app/battle/bullet/Laser.h"
#include "app/battle/bullet/Lightning.h"
#include "app/battle/bullet/Piercing.h"
#include "app/battle/bullet/Rebounding.h"
#include "app/battle/bullet/ShipAccess.h"
#include "app/battle/bullet/Trap.h"
#include "app/battle/monster/SummonBullet.h"
#include "app/db/BulletRows.h"
#include "app/db/Database.h"
#include "engine/base/Log.h"

namespace ms::battle::BulletFactory {

namespace {

using db::BulletKind;

// Only the laser emitter receives the attack, because it fires its segments later and must pass
// the attack on to them. Fans and summoning shots never get here, since newBullet returns for them
// first. A kind with no case becomes a plain Bullet.
std::unique_ptr<Bullet> make(const db::BulletRow& row, const BulletAttack& attack, Map& map, Camp camp) {
    switch (row.type) {
        case BulletKind::baozha: return std::make_unique<BaoZhaBullet>(row, map, camp);
        case BulletKind::zhuizong: return std::make_unique<ZhuiZongBullet>(row, map, camp);
        case BulletKind::chuantou: return std::make_unique<ChuanTouBullet>(row, map, camp);
        case BulletKind::fenlie: return std::make_unique<FenLieBullet>(row, map, camp);
        case BulletKind::huixuan: return std::make_unique<HuiXuanBullet>(row, map, camp);
        case BulletKind::tanshe: return std::make_unique<TanSheBullet>(row, map, camp);
        case BulletKind::jiguang: return std::make_unique<JiGuangBullet>(row, map, camp, attack);
        case BulletKind::jiguangfushu: return std::make_unique<JiGuangFuShuBullet>(row, map, camp);
        case BulletKind::shandian: return std::make_unique<ShanDianBullet>(row, map, camp);
        case BulletKind::xianjing: return std::make_unique<XianJingBullet>(row, map, camp);
        default: return std::make_unique<Bullet>(row, map, camp);
    }
}

/// A trap goes down where its side aims, when its side's ship aims anywhere.
Vec2 trapPoint(const Map& map, Camp camp, Vec2 given) {
    // Every camp but the opponent takes the player's aim.
    const std::optional<Vec2> aim = camp == Camp::opponent ? opponentAimOf(map) : playerAimOf(map);
    return aim.value_or(given);
}

/// Folds a direction into the half-plane that faces right: a fan never spreads backward.
double faceRight(double direction) {
    // The fold mirrors left to right and keeps up and down: -120 becomes -60, and 120 becomes 60.
    if (direction < -90) return -direction - 180;
    if (direction > 90) return 180 - direction;
    return direction;
}

}  // namespace

// For the opponent, a direction of 60 is mirrored to 120, folded to 60 and mirrored back to 120,
// so it ends up facing left with the same slope.
double fanDirection(double direction, Camp camp) {
    if (camp != Camp::opponent) return faceRight(direction);
    // The opponent faces left: its fans are the player's seen in a mirror.
    return wrapDegrees(180 - faceRight(wrapDegrees(180 - direction)));
}

std::vector<Actor*> newBullet(const std::string& code, const BulletAttack& attack, Vec2 at, double direction, Map* map,
                              Camp camp) {
    if (!map) return {};
    const Database& db = map->context().db;
    const db::BulletRow* row = db.bullets.find(code);
    if (!row) {
        logLine("no bullet {}", code);
        return {};
    }
    // These kinds return before the picture check, so their own rows need no picture row. The
    // children of a fan are checked in their own calls.
    switch (row->type) {
        case BulletKind::sanshe: return multiBullet(*row, attack, at, direction, *map, camp);
        case BulletKind::zhaohuan: return SummonBullet::sumonMonster(*row, attack, at, *map, camp);
        case BulletKind::zhaohuan_m: return SummonBullet::spawnMonsters(*row, *map, at);
        default: break;
    }
    if (!db.bulletRes.contains(row->res)) {
        logLine("bullet {} has no picture row {}", code, row->res);
        return {};
    }
    // The point is replaced before it is stored as the goal and used for placement, so both see
    // the aim point.
    if (row->type == BulletKind::xianjing) at = trapPoint(*map, camp, at);
    // The developer's overlay adds to a projectile what a kept one must not carry into its next flight.
    const bool reusable = BulletPool::keeps(*row) && !testFlag(&TestSetting::bulletShowData);
    // An empty shelf gives null, which leads to the building step just as a kind that is not kept
    // does.
    std::unique_ptr<Bullet> bullet = reusable ? map->bulletPool().take(*row, camp) : nullptr;
    if (!bullet) withResources([&] { bullet = make(*row, attack, *map, camp); });
    if (!bullet) return {};
    // Set on new projectiles as well as pooled ones, so a new one can be kept after its first
    // flight.
    bullet->reusable = reusable;
    // Later code reads these two: laser segments measure their ray from goal, and splitting
    // projectiles add their angles to goaldir.
    bullet->goal = at;
    bullet->goaldir = direction;
    // No duration is passed, so the kinds that take one fall back on their row's effectTime.
    bullet->set(at, direction, row->speed);
    // An attack of 200 with a quotiety of 1.5 gives a damage of 300.
    bullet->damage = attack.atk * row->quotiety;
    if (testFlag(&TestSetting::bulletShowData)) bullet->showData();
    // The map takes ownership here; callers get a plain pointer.
    return {&map->addObj(std::move(bullet))};
}

std::vector<Actor*> multiBullet(const db::BulletRow& row, const BulletAttack& attack, Vec2 at, double direction,
                                Map& map, Camp camp) {
    const db::BulletSpecial& special = row.special;
    const double around = fanDirection(direction, camp);
    std::vector<Actor*> made;
    for (std::size_t index = 0; index < special.angleRange.size(); ++index) {
        // A single child code serves every angle and wins over the list. Otherwise codes and
        // angles pair up by index, and an angle beyond the list makes nothing: three angles with
        // two codes give two children.
        const std::string* child = !special.bullet.empty()          ? &special.bullet
                                   : index < special.bullets.size() ? &special.bullets[index]
                                                                    : nullptr;
        if (!child) continue;
        // The offset is added after the fold, so an outer child may lean past the vertical: 85
        // with an offset of 10 flies at 95.
        for (Actor* bullet : newBullet(*child, attack, at, around + special.angleRange[index], &map, camp))
            made.push_back(bullet);
    }
    return made;
}

}  // namespace ms::battle::BulletFactory
