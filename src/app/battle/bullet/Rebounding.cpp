/*
 * Flies two projectiles that change course in flight, and deals their contact damage. Both record
 * in hitobj what they strike, so that the target filters pass over it later. The boomerang moves
 * itself in advance(), losing speed every frame until it reverses and then gaining speed. The
 * bouncer leaves straight flight to the base class and starts a new timed leg after a contact,
 * with jumpCount_ choosing the damage factor.
 */
#include "app/battle/bullet/Rebounding.h"

#include "app/battle/Map.h"
#include "app/db/BulletRows.h"
#include "engine/base/OneBased.h"

namespace ms::battle {

namespace {

constexpr Layers kBounceLayers{Layer::monster, Layer::othermother, Layer::mother, Layer::summonbullet};
/// The boomerang's speed changes once a frame, at the battle's rate.
constexpr double kFramesPerSecond = 30;
/// Keeps a throw straight up or down from ending at once on rounding.
constexpr double kBehindSlack = 1e-6;

}  // namespace

// Boomerang

void HuiXuanBullet::set(Vec2 at, double direction, double speed, std::optional<double>) {
    pointAlong(direction);
    placeAt(at);
    startPos_ = at;
    dir_ = direction;
    speed_ = speed;
    state_ = State::outbound;
    heading_ = Vec2::fromAngle(toRadians(direction));
    // Steady braking that stops the throw at the turning distance, divided by the frame rate to
    // give the loss per frame. Speed 600 and distance 300 give 600 per second squared, or 20 a
    // frame, so the throw stops after 30 frames.
    const double turnAt = row().special.maxDistance;
    // Without a distance it turns at once rather than fly for ever.
    addSpeed_ = turnAt > 0 ? speed * speed / (2 * turnAt) / kFramesPerSecond : speed;
}

void HuiXuanBullet::advance(double dt) {
    // The speed step is taken per call and not scaled by dt; only the movement below is. The turn
    // adds speed at once, so that the throw starts back in the same frame.
    if (speed_ <= 0) {
        state_ = State::returning;
        heading_ = Vec2::fromAngle(toRadians(dir_ + 180));
        speed_ += addSpeed_;
    } else if (state_ == State::returning) {
        speed_ += addSpeed_;
    } else {
        speed_ -= addSpeed_;
    }
    placeAt(position() + heading_ * (speed_ * dt));
    // One that cannot move would never come back.
    if (behindStart() || (state_ == State::returning && speed_ <= 0)) spend();
}

bool HuiXuanBullet::behindStart() const {
    // Own throws are behind when left of the start, others when right of it; the vertical test
    // takes its side from the sign of the launch angle.
    const bool ownSide = camp == Camp::own;
    if (ownSide ? x() < startPos_.x - kBehindSlack : x() > startPos_.x + kBehindSlack) return true;
    if (dir_ > 0) return y() < startPos_.y - kBehindSlack;
    return y() > startPos_.y + kBehindSlack;
}

void HuiXuanBullet::updatePlayerType(double) {
    map->queryObject(
        *this,
        [&](Actor& target) {
            strike(target, damage);
            hitobj.add(target);
            hitEffect(&target);
        },
        kUnitLayers, [&](Actor& target) { return mayHitOnce(target); });
    forFreshShips([&](Actor& ship) {
        strikeShip(ship, damage);
        hitobj.add(ship);
        hitEffect(&ship);
    });
}

// Bouncing

void TanSheBullet::set(Vec2 at, double direction, double speed, std::optional<double> duration) {
    setInterl(at, direction, speed, duration.value_or(row().effectTime));
}

void TanSheBullet::setInterl(Vec2 at, double direction, double speed, double duration) {
    pointAlong(direction);
    startLeg(at, direction, speed, duration);
}

const double* TanSheBullet::factor() const {
    // The first contact takes the first factor, each bounce the next.
    return findNth(row().special.radio, jumpCount_ + 1);
}

void TanSheBullet::updatePlayerType(double) {
    // The bounce waits until the pass is over, so several targets touched in one frame take the
    // same factor and cause a single jump. With factors 1 and 0.5 and damage 100, the first
    // contact deals 100 and the next 50; touching a third unit ends the flight.
    bool bounce = false;
    const auto factored = [&] { return damage * *factor(); };
    map->queryObject(
        *this,
        [&](Actor& target) {
            if (!factor()) return spend();
            strike(target, factored());
            hitobj.add(target);
            hitEffect(&target);
            bounce = true;
        },
        kUnitLayers, [&](Actor& target) { return mayHitOnce(target); });
    if (factor())
        forFreshShips([&](Actor& ship) {
            strikeShip(ship, factored());
            hitobj.add(ship);
            hitEffect(&ship);
            bounce = true;
        });
    if (bounce) ejection();
}

void TanSheBullet::ejection() {
    const std::vector<double>& range = row().special.range;
    const double radius = (range.empty() ? 0 : range.front()) + getSize().width;
    const Vec2 centre = shapeCenter();
    Actor* nearest = nullptr;
    double nearestDistance = 0;
    map->queryObjectWithRadius(
        *this, radius,
        [&](Actor& candidate) {
            const double distance = (candidate.shapeCenter() - centre).lengthSquared();
            // At an equal distance the one found later wins.
            if (!nearest || distance <= nearestDistance) {
                nearest = &candidate;
                nearestDistance = distance;
            }
        },
        kBounceLayers, [&](Actor& candidate) { return mayHitOnce(candidate); });
    // A leg lasts just long enough to cross the search radius: radius 300 at speed 600 gives 0.5
    // s. The speed test also keeps that division from a zero divisor.
    const double speed = row().speed;
    if (!nearest || speed <= 0) return spend();
    const double direction = toDegrees((nearest->shapeCenter() - centre).angle());
    setInterl(centre, direction, speed, radius / speed);
    ++jumpCount_;
}

void TanSheBullet::showData() {
    drawZone(shape.center() + offset, row().special.range);
    Bullet::showData();
}

}  // namespace ms::battle
