/*
 * Runs a beam as an emitter that stands still and releases segments through BulletFactory. Both
 * ask laserAim every frame and compare the heading with goaldir, so they are placed anew only when
 * the aim has moved. The emitter turns about startPos_, while a segment works out its place on the
 * new ray from goal and its age.
 */
#include "app/battle/bullet/Laser.h"

#include <algorithm>

#include "app/battle/Map.h"
#include "app/battle/bullet/BulletFactory.h"
#include "app/battle/bullet/ShipAccess.h"
#include "app/db/BulletRows.h"

namespace ms::battle {

namespace {}  // namespace

// With an opponent's reference at x 900 and an aim at x 950, the x becomes 900, so the beam points
// straight up or down instead of backward. The player's side is held the same way from the left.
// No aim gives an empty result.
std::optional<Vec2> laserAim(const Map& map, Camp camp, Vec2 reference) {
    if (camp == Camp::opponent) {
        const std::optional<Vec2> aim = opponentAimOf(map);
        if (!aim) return std::nullopt;
        return Vec2{std::min(aim->x, reference.x), aim->y};
    }
    const std::optional<Vec2> aim = playerAimOf(map);
    if (!aim) return std::nullopt;
    return Vec2{std::max(aim->x, reference.x), aim->y};
}

// Emitter

JiGuangBullet::JiGuangBullet(const db::BulletRow& row, Map& map, Camp camp, BulletAttack attack)
    : Bullet(row, map, camp), atk_(attack) {
    setAnchor(row.special.referPos);
}

void JiGuangBullet::set(Vec2 at, double direction, double, std::optional<double>) {
    const Vec2 anchorAt = at + row().special.resPos;
    // Only the first placement sets the pivot; later calls from advance must not move it.
    if (!startPos_) startPos_ = anchorAt;
    pointAlong(direction);
    placeAt(anchorAt);
}

double JiGuangBullet::interval() const {
    const std::vector<double>& interval = row().special.interval;
    // Only the first entry counts. An empty list gives 0, which releases a segment each frame
    // until the count is reached.
    return interval.empty() ? 0 : interval.front();
}

void JiGuangBullet::advance(double dt) {
    time_ += dt;
    // At most one segment leaves per frame, and the rest of the time carries over: 0.13 s with an
    // interval of 0.1 leaves 0.03.
    if (time_ > interval() && count_ < row().special.count) {
        time_ -= interval();
        BulletFactory::newBullet(row().special.bullet, atk_, goal, goaldir, map, *camp);
        ++count_;
    }
    life_ += dt;
    // The small margin absorbs rounding in the summed frame times: ten steps of 0.1 add up to
    // slightly less than 1.
    if (life_ + 1e-9 >= row().effectTime) spend();
    const std::optional<Vec2> aim = laserAim(*map, *camp, *startPos_);
    if (!aim) return;
    const double heading = headingTo(*startPos_, *aim);
    if (heading == goaldir) return;
    // Placement adds the picture's offset again, so from the first turn on the beam sits twice as far out.
    set(*startPos_, heading, 0);
    goaldir = heading;
}

// Segment

void JiGuangFuShuBullet::set(Vec2 at, double direction, double speed, std::optional<double> duration) {
    Bullet::set(at, direction, speed, duration);
    age_ = 0;
}

void JiGuangFuShuBullet::advance(double dt) {
    age_ += dt;
    followLeg(dt);
    if (spent()) return;
    const std::optional<Vec2> aim = laserAim(*map, *camp, goal);
    if (!aim) return;
    const double heading = headingTo(goal, *aim);
    if (heading == goaldir) return;
    const double speed = row().speed;
    const Vec2 along = Vec2::fromAngle(toRadians(heading));
    pointAlong(heading);
    // Puts the segment as far along the new ray as it has already flown, and gives it only the
    // time it has left. At 1000 pixels a second and an age of 0.2 s it starts 200 pixels from
    // goal, so sweeping does not lengthen its life.
    startLeg(goal + along * (speed * age_), heading, speed, std::max(row().effectTime - age_, 0.0));
    goaldir = heading;
}

void JiGuangFuShuBullet::updatePlayerType(double dt) {
    if (row().special.isPenetrate)
        crossUpdateHit();
    else
        Bullet::updatePlayerType(dt);
}

double JiGuangFuShuBullet::hitDamage() const {
    const auto& box = row().special.box;
    return isCross_ && box ? damage * box->ratio : damage;
}

void JiGuangFuShuBullet::crossUpdateHit() {
    map->queryObject(
        *this,
        [&](Actor& target) {
            strike(target, hitDamage());
            hitobj.add(target);
            // Set inside the callback, so a second target in the same query is already reduced.
            isCross_ = true;
            hitEffect(&target);
        },
        kUnitLayers, [&](Actor& target) { return mayHitOnce(target); });
    forFreshShips([&](Actor& ship) {
        strikeShip(ship, hitDamage());
        hitobj.add(ship);
        isCross_ = true;
        hitEffect(&ship);
    });
}

}  // namespace ms::battle
