/*
 * Plays a lightning strike that leaps from one object to the next. The projectile strikes, spends
 * itself and hands the struck object to a Lightning link. The link then works in two steps: jump
 * chooses and damages the next monster, and keep stretches the picture between the two ends.
 * jumpCount_ walks through the row's damage factors and passMonster_ bars repeats; the link ends
 * when factors, targets or one of its ends run out.
 */
#include "app/battle/bullet/Lightning.h"

#include "app/battle/Map.h"
#include "app/db/BulletRows.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms::battle {

namespace {

ActorSpec linkSpec(const db::BulletRow& row) {
    ActorSpec spec;
    spec.noInGrid = true;
    spec.res = bulletPath(row.special.lightning);
    return spec;
}

}  // namespace

// Projectile

void ShanDianBullet::updatePlayerType(double) {
    const std::vector<double>& factors = row().special.radio;
    // A row without factors strikes at full damage.
    const double first = factors.empty() ? 1 : factors.front();
    const bool found = map->queryObjectFirst(
        *this,
        [&](Actor& target) {
            strike(target, damage * first);
            spend();
            hitEffect(&target);
            if (map->targetCount() > 1) startChain(target);
        },
        kUnitLayers, [&](Actor& target) { return mayHit(target); });
    if (found) return;
    // Ships are tested only when no unit was hit.
    Actor* ship = touchedPlayerShip();
    if (!ship) ship = touchedOpponentShip();
    if (!ship) return;
    spend();
    hitEffect(ship);
    if (map->targetCount() > 1) startChain(*ship);
}

void ShanDianBullet::startChain(Actor& first) {
    std::unique_ptr<Lightning> link;
    withResources([&] { link = std::make_unique<Lightning>(row(), first, *map); });
    if (!link) return;
    // The link gets the damage without a factor, since each jump applies its own. It must be set
    // before build, whose first jump already strikes.
    link->damage = damage;
    map->addObj(std::move(link)).build();
}

void ShanDianBullet::showData() {
    drawZone(shape.center() + offset, row().special.range);
    Bullet::showData();
}

// Link

Lightning::Lightning(const db::BulletRow& row, Actor& first, Map& onMap)
    : Actor(linkSpec(row)), row_(row), curMonster_(first) {
    map = &onMap;
    // The camp is that of the struck object, not of the projectile.
    camp = first.camp;
    // Anchored at its left end, the picture stretches from the object it stands on toward the
    // next.
    setAnchor(anchor::left);
    if (auto* skeleton = dynamic_cast<ArmatureNode*>(ani)) skeleton->playFirst(ArmatureNode::kEndless);
    // The projectile has already struck this one, so no jump may choose it.
    passMonster_.add(first);
}

void Lightning::build() {
    jump();
    keep();
}

void Lightning::update(double dt) {
    // The clock restarts from zero and drops any excess, so the time between jumps is a little
    // over kJumpTime.
    if (beginTime_ > kJumpTime) {
        jump();
        beginTime_ = 0;
    } else {
        beginTime_ += dt;
    }
    // Drawn anew every frame, because both ends may move.
    keep();
}

void Lightning::jump() {
    const std::vector<double>& factors = row_.special.radio;
    // The projectile's own hit was the first strike; each jump is the next.
    if (!findNth(factors, jumpCount_ + 1)) return spend();
    ++jumpCount_;
    // The monster struck last becomes the one to stand on, so the chain moves forward by one.
    if (Actor* pointed = targetMonster_.get()) {
        curMonster_ = Handle<Actor>(*pointed);
        targetMonster_.reset();
    }
    Actor* standing = curMonster_.get();
    if (death || !standing) return spend();
    const Vec2 centre = standing->shapeCenter();
    // A row without a range searches with a radius of 0.
    const double radius = row_.special.range.empty() ? 0 : row_.special.range.front();
    Actor* nearest = nullptr;
    double nearestDistance = 0;
    map->queryObjectWithRadius(
        *standing, radius,
        [&](Actor& candidate) {
            const double distance = (candidate.shapeCenter() - centre).lengthSquared();
            if (!nearest || distance < nearestDistance) {
                nearest = &candidate;
                nearestDistance = distance;
            }
        },
        {Layer::monster},
        [&](Actor& candidate) {
            return candidate.standing() && !candidate.untouchabled && !passMonster_.has(candidate);
        });
    if (!nearest) return spend();
    DamageInfo hit;
    hit.dmg = damage * nth(factors, jumpCount_);
    if (row_.stun > 0) hit.stun = row_.stun;
    hit.buff = row_.buff;
    // Taken before the hit, which may remove the monster; the handle then ends the link at the next drawing.
    targetMonster_ = Handle<Actor>(*nearest);
    passMonster_.add(*nearest);
    // Copied before the damage, because the effect below needs the place even if the monster is
    // gone by then.
    const Vec2 struckAt = nearest->shapeCenter();
    nearest->onDamage(hit);
    if (!row_.special.effect.empty())
        withResources(
            [&] { map->addEffect({.file = bulletPath(row_.special.effect), .x = struckAt.x, .y = struckAt.y}); });
}

void Lightning::keep() {
    Actor* from = curMonster_.get();
    Actor* to = targetMonster_.get();
    if (death || !from || !to) return spend();
    const Vec2 start = from->shapeCenter();
    const Vec2 span = to->shapeCenter() - start;
    setPosition(start);
    // The width check prevents a division by zero. A picture 150 wide that spans 300 is scaled to
    // 2 in length and keeps its height.
    if (width() > 0) setScale(Vec2{span.length() / width(), scale().y});
    setRotation(-toDegrees(span.angle()));
    sizeDirty();
}

void Lightning::die() {
    stopActions();
    Actor::die();
}

}  // namespace ms::battle
