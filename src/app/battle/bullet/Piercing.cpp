/*
 * Flies projectiles that go on after a hit, and those that split into others. ChuanTouBullet
 * strikes and then changes once to the leg that its row's through part describes, or flies that
 * leg from the start when isFull holds. FenLieBullet adds a state to this: it begins as piercing
 * or contact, passes to splitting when its flight ends or it bursts, and fires its children
 * through BulletFactory on the way to split.
 */
#include "app/battle/bullet/Piercing.h"

#include "app/battle/Map.h"
#include "app/battle/bullet/BulletFactory.h"
#include "app/common/Helper.h"
#include "app/db/BulletRows.h"

namespace ms::battle {

namespace {

/// A leg of no speed has no length either.
double legTime(double length, double speed) {
    return speed > 0 ? length / speed : 0;
}

}  // namespace

// Piercing

ChuanTouBullet::ChuanTouBullet(const db::BulletRow& row, Map& map, Camp camp)
    : Bullet(row, map, camp), specialCross_(row.special.through ? &*row.special.through : nullptr) {}

// True only when the row has a through part, so code behind this check may read specialCross_
// without testing it.
bool ChuanTouBullet::isFull() const {
    return specialCross_ && specialCross_->isFull;
}

void ChuanTouBullet::set(Vec2 at, double direction, double speed, std::optional<double> duration) {
    pointAlong(direction);
    // A full one ignores the speed and duration passed in: a length of 600 at speed 300 flies for
    // 2 s.
    if (isFull())
        startLeg(at, direction, specialCross_->speed, legTime(specialCross_->dis, specialCross_->speed));
    else
        startLeg(at, direction, speed, duration.value_or(row().effectTime));
    // The clock exists only for rows with a damTime, and its presence is what marks a projectile
    // as ticking.
    if (specialCross_ && specialCross_->damTime) tickClock_ = 0;
}

void ChuanTouBullet::advance(double dt) {
    followLeg(dt);
}

void ChuanTouBullet::updatePlayerType(double dt) {
    // A ticking projectile looks for hits every frame until its first one, then once per damTime;
    // a full one ticks from the start. Time beyond a tick carries over, so 0.25 s with a damTime
    // of 0.2 leaves 0.05.
    if (!tickClock_ || !(isCross_ || isFull())) return crossUpdateHit();
    *tickClock_ += dt;
    if (*tickClock_ <= *specialCross_->damTime) return;
    *tickClock_ -= *specialCross_->damTime;
    crossUpdateHit();
}

double ChuanTouBullet::hitDamage() const {
    const bool reduced = isCross_ || isFull();
    return reduced && specialCross_ ? damage * specialCross_->ratio : damage;
}

void ChuanTouBullet::crossUpdateHit() {
    map->queryObject(
        *this,
        [&](Actor& target) {
            // The damage is read before bulletCross sets isCross_, so the first target takes it in
            // full unless the projectile is full.
            strike(target, hitDamage());
            bulletCross(target);
        },
        kUnitLayers, [&](Actor& target) { return mayHitOnce(target); });
    forFreshShips([&](Actor& ship) {
        strikeShip(ship, hitDamage());
        bulletCross(ship);
    });
}

void ChuanTouBullet::bulletCross(Actor& hit) {
    // A ticking projectile strikes again on every tick, so it keeps no record.
    if (!tickClock_) hitobj.add(hit);
    // Must come before isCross_ is set, so that the second leg starts only at the first hit.
    if (!isCross_ && !isFull()) cross();
    isCross_ = true;
    if (!isFull() && specialCross_ && !specialCross_->throughRes.empty()) {
        Helper::ResOptions still;
        still.noPlay = true;
        withResources([&] { adopt(Helper::createRes(bulletPath(specialCross_->throughRes), still)); });
    }
    hitEffect(&hit);
}

void ChuanTouBullet::cross() {
    if (!specialCross_) return;
    const double length = specialCross_->dis;
    const double time = legTime(length, specialCross_->speed);
    // The new leg keeps the direction but starts at the present position with its clock at 0, and
    // whatever was left of the first leg is dropped. A length of 200 at speed 400 lasts 0.5 s.
    leg() = Leg{position(), leg().travel.normalized() * length, time, 0};
}

// Splitting

FenLieBullet::FenLieBullet(const db::BulletRow& row, Map& map, Camp camp)
    : ChuanTouBullet(row, map, camp), state_(row.special.through ? State::piercing : State::contact) {}

void FenLieBullet::advance(double dt) {
    leg().clock += dt;
    if (leg().over() && !spent()) {
        spend();
        // Only a piercing one does its square's damage at the end of its flight; one waiting for
        // contact goes straight to splitting.
        if (state_ == State::piercing && row().special.box) {
            buildHitSound();
            rangDamage(*row().special.box);
        }
        // The guard keeps a finished split from starting again, so the children are fired once.
        if (state_ != State::split) state_ = State::splitting;
    }
    placeAt(leg().position());
}

void FenLieBullet::updatePlayerType(double dt) {
    // Separate tests rather than a chain of else: a contact that bursts in this call reaches the
    // split below in the same call.
    if (state_ == State::piercing) ChuanTouBullet::updatePlayerType(dt);
    if (state_ == State::contact) baozhaUpdateHit();
    if (state_ != State::splitting) return;
    hitEffect(nullptr);
    split();
}

void FenLieBullet::baozhaUpdateHit() {
    // A touched ship ends the check before units are queried, so one call bursts at most once.
    if (touchedPlayerShip() || touchedOpponentShip()) return burst();
    map->queryObjectFirst(
        *this, [&](Actor&) { burst(); }, kUnitLayers, [&](Actor& target) { return mayHitOnce(target); });
}

// What was touched is not struck directly; damage comes from the row's square, if it has one.
void FenLieBullet::burst() {
    spend();
    buildHitSound();
    if (row().special.box) rangDamage(*row().special.box);
    state_ = State::splitting;
}

void FenLieBullet::split() {
    state_ = State::split;
    // The children's attack is this projectile's damage, which newBullet multiplies by the child's
    // own quotiety: 300 with 0.5 gives 150.
    const BulletAttack attack{.atk = damage};
    // Angles are added to the launch direction: offsets of -30, 0 and 30 on 90 give 60, 90 and
    // 120.
    for (double offset : row().special.splitAngle)
        BulletFactory::newBullet(row().special.splitBullet, attack, position(), goaldir + offset, map, *camp);
}

}  // namespace ms::battle
