/*
 * Flies shells and missiles that do their damage through a square zone rather than by touch. For
 * both, set starts a leg, advance moves along it and spends the projectile at its end, and
 * updatePlayerType looks for contact and sets off the explosion. The missile reuses the shell's
 * blast and adds a target handle and a steering angle, starting a new leg each time it steers.
 */
#include "app/battle/bullet/Explosive.h"

#include <algorithm>
#include <cmath>

#include "app/battle/Map.h"
#include "app/battle/bullet/ShipAccess.h"
#include "app/db/BulletRows.h"

namespace ms::battle {

namespace {

/// The steering turns about 30 degrees a second beyond 700 pixels, faster when nearer, and at most 15 a frame.
constexpr double kTurnRate = 30;
// Kept squared so that it compares with squared distances without a root.
constexpr double kFarSquared = 700.0 * 700;
// Keeps the divisor of the turn above zero when the missile is on top of its target.
constexpr double kTurnFloor = 0.001;
constexpr double kMaxTurn = 15;

/// The shell's side aims with the player's ship, every other side with the opponent's.
std::optional<Vec2> aimOfCamp(const Map& map, Camp camp) {
    return camp == Camp::own ? playerAimOf(map) : opponentAimOf(map);
}

}  // namespace

// Shell

bool BaoZhaBullet::aimsAtPoint() const {
    return row().special.isDesignatedlocations;
}

std::optional<double> BaoZhaBullet::aimX() const {
    const std::optional<Vec2> aim = aimOfCamp(*map, *camp);
    return aim ? std::optional(aim->x) : std::nullopt;
}

void BaoZhaBullet::set(Vec2 at, double direction, double speed, std::optional<double> duration) {
    const double time = duration.value_or(row().effectTime);
    pointAlong(direction);
    startLeg(at, direction, speed, time);
    if (!aimsAtPoint()) return;
    // Only the travel changes, not the leg's time, so the shell needs the same time for any
    // distance: an aim point 600 pixels away with a time of 2 s means 300 pixels a second. Without
    // an aim the straight leg stays.
    if (const std::optional<Vec2> aim = aimOfCamp(*map, *camp)) leg().travel = *aim - at;
}

void BaoZhaBullet::advance(double dt) {
    leg().clock += dt;
    placeAt(leg().position());
    // The shell is already placed at the leg's end, so the blast happens there. One that ends off
    // the screen is spent without a blast.
    if (!leg().over() || spent()) return;
    if (onScreen()) {
        // A shell aimed at a point ends with sound and picture, while one that merely runs out of
        // flight does only the damage.
        if (aimsAtPoint())
            explodeBullet();
        else
            blast();
    }
    spend();
}

void BaoZhaBullet::updatePlayerType(double) {
    // A shell goes off once: a shell spent by its flight's end this frame has already done its damage.
    if (spent()) return;
    if (aimsAtPoint()) {
        const std::optional<double> x = aimX();
        // Without an aim the shell flies on, and the end of its leg sets it off.
        if (!x) return;
        // Only x is compared, each side in its own flight direction. The aim is read anew every
        // frame while the travel stays as set at launch, so a moved aim can set the shell off
        // early.
        const bool reached = camp == Camp::own ? this->x() >= *x : this->x() <= *x;
        if (reached) {
            spend();
            explodeBullet();
        }
        return;
    }
    // The callback only marks the shell as spent; the explosion follows once the query has
    // returned.
    map->queryObjectFirst(
        *this, [&](Actor&) { spend(); }, kUnitLayers, [&](Actor& target) { return mayHit(target); });
    if (!spent() && (touchedPlayerShip() || touchedOpponentShip())) spend();
    if (spent()) explodeBullet();
}

void BaoZhaBullet::explodeBullet() {
    buildHitSound();
    detonate();
}

void BaoZhaBullet::detonate() {
    blast();
    if (const auto& box = row().special.box) playAtCentre(box->boomRes, box->centerPoint);
}

bool BaoZhaBullet::blast() {
    const auto& box = row().special.box;
    // False without a square in the row, in which case nothing is damaged.
    return box && rangDamage(*box);
}

void BaoZhaBullet::showData() {
    if (const auto& box = row().special.box) drawZone(size().center() + box->centerPoint, box->range);
    Bullet::showData();
}

// Missile

void ZhuiZongBullet::set(Vec2 at, double direction, double speed, std::optional<double> duration) {
    setInterl(at, direction, speed, duration.value_or(row().effectTime));
}

// Keeps three angles in step. For the opponent, a direction of 30 flies at 150 and is drawn at
// 210, which is -150, the negated flight angle; dir_ keeps the 30 that steering works with.
void ZhuiZongBullet::setInterl(Vec2 at, double direction, double speed, double duration) {
    const double flight = mirrored() ? 180 - direction : direction;
    startLeg(at, flight, speed, duration);
    setRotation(mirrored() ? 180 + direction : -direction);
    dir_ = direction;
}

void ZhuiZongBullet::advance(double dt) {
    leg().clock += dt;
    if (leg().over()) spend();
    placeAt(leg().position());
}

void ZhuiZongBullet::updatePlayerType(double dt) {
    Actor* aimed = target_.get();
    // A frame without a standing target goes to the search alone; contact tests and steering wait
    // for the next frame.
    if (!aimed || !aimed->standing()) {
        target_.reset();
        selectTarget();
        return;
    }
    map->queryObjectFirst(
        *this, [&](Actor&) { spend(); }, kUnitLayers, [&](Actor& object) { return mayHit(object); });
    if (!spent() && (touchedPlayerShip() || touchedOpponentShip())) spend();
    // This also covers a missile that was spent before this call.
    if (spent()) {
        detonate();
        return;
    }
    moveToTarget(dt);
}

void ZhuiZongBullet::moveToTarget(double dt) {
    const Vec2 toTarget = target_->shapeCenter() - position();
    const double distanceSquared = toTarget.lengthSquared();
    double heading = toDegrees(toTarget.angle());
    // The opponent's angles are mirrored, so that its steering is the player's seen in a mirror.
    if (mirrored()) heading = wrapDegrees(180 - heading);
    const double needed = heading - dir_;
    // The squared distance sets the divisor, capped by the share of the leg still to fly. At 350
    // pixels early in a leg it is 0.25 + 0.001, so a frame of 1/60 s allows about 2 degrees.
    const double divisor = std::min(distanceSquared / kFarSquared + kTurnFloor, 1 + kTurnFloor - leg().fraction());
    const double allowed = std::min(kTurnRate * dt / divisor, kMaxTurn);
    // A heading within the allowed turn is taken exactly, so the missile does not swing around it.
    double turned = heading;
    if (needed > allowed)
        turned = dir_ + allowed;
    else if (needed < -allowed)
        turned = dir_ - allowed;
    // Each steering starts a leg with the full effectTime, so the flight time counts from the last
    // steering.
    setInterl(position(), turned, row().speed, row().effectTime);
}

bool ZhuiZongBullet::isCandidate(const Actor& object) const {
    if (camp == Camp::own && object.layer() == Layer::mother) return false;
    if (camp == Camp::opponent && object.layer() == Layer::othermother) return false;
    return object.standing() && !object.untouchabled;
}

void ZhuiZongBullet::selectTarget() {
    // A missile of any other camp gets no target and keeps its straight leg.
    if (camp != Camp::own && camp != Camp::opponent) return;
    const Vec2 centre = shapeCenter();
    Actor* best = nullptr;
    double bestDistance = 0;
    const auto consider = [&](Actor& object) {
        if (!isCandidate(object)) return false;
        // Touch is tested before the filters below, so a rebounding or off-screen object can still
        // set off the blast. Returning true ends the search.
        if (isCollided(object)) {
            spend();
            blast();
            return true;
        }
        const Vec2 at = object.shapeCenter();
        const bool visible = at.x >= 0 && at.x <= screen::width && at.y >= 0 && at.y <= screen::height;
        const double distance = (at - centre).lengthSquared();
        // On equal distances the object met first stays chosen.
        if (!object.isRebound() && visible && (!best || distance < bestDistance)) {
            best = &object;
            bestDistance = distance;
        }
        return false;
    };
    // A blast ends the walk at once, before anything it sets off could grow the layer being walked.
    for (Layer layer : kTargetLayers)
        for (const Handle<Actor>& handle : map->layer(layer))
            if (Actor* object = handle.get(); object && consider(*object)) return;
    if (best) target_ = Handle<Actor>(*best);
}

}  // namespace ms::battle
