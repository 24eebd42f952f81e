/*
 * Flies a projectile along a timed straight leg, tests it against ships and units, deals its
 * damage and shows the effects. Its shape and picture come from database rows when it is built;
 * set then starts the leg that update advances frame by frame. Being hit-tested depends on where
 * the motion left it, so the move comes first. A hit or the end of the leg marks it dead, and die
 * later hands it to the pool or lets the base class remove it. A pooled one has to pass through
 * renew before it is set again. Rage from buffs adds to its direct hits and drains away step by
 * step.
 */
#include "app/battle/bullet/Bullet.h"

#include <algorithm>
#include <cmath>

#include "app/battle/Map.h"
#include "app/battle/bullet/BulletPool.h"
#include "app/battle/bullet/ShipAccess.h"
#include "app/common/Helper.h"
#include "app/db/BulletRows.h"
#include "app/db/Database.h"
#include "app/db/ElementRows.h"
#include "engine/Engine.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Shapes.h"
#include "extension/AudioEngine.h"

namespace ms::battle {

namespace {

constexpr auto kPictures = "actor/bullet/";
constexpr auto kSounds = "music/sound/fight/";
constexpr Color kZoneColor{255, 0, 0, 96};
constexpr int kZoneZ = 999;
constexpr Layers kBlastLayers{Layer::monster, Layer::othermother, Layer::mother, Layer::summonbullet};

// The shape is a circle when collisionType is 0 and a box otherwise, so only one of radius and box
// is filled in. An empty picture name leaves spec.res unset.
ActorSpec specFor(const db::BulletRow& row, const db::BulletRes& res) {
    ActorSpec spec;
    spec.noInGrid = true;
    if (res.collisionType == 0)
        spec.radius = res.radius;
    else
        spec.box = Size{res.width, res.height};
    if (!res.res.empty()) spec.res = bulletPath(res.res);
    spec.effect = !row.effect.empty();
    spec.color = row.color;
    spec.offset = {res.offsetx, res.offsety};
    return spec;
}

// Tells the targets that take a full hit through strike from the ships, which go through
// strikeShip.
bool isUnit(const Actor& object) {
    return object.layer() == Layer::monster || object.layer() == Layer::summonbullet;
}

}  // namespace

std::string bulletPath(const std::string& file) {
    return kPictures + file;
}

// The remainder keeps the sign of its input, so both ends need a correction: 270 becomes -90, -190
// becomes 170, and -180 becomes 180.
double wrapDegrees(double degrees) {
    degrees = std::fmod(degrees, 360);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

double headingTo(Vec2 from, Vec2 to) {
    return toDegrees((to - from).angle());
}

void withResources(FunctionRef<void()> load) {
    engine().guard(load);
}

// Leg

double Leg::fraction() const {
    // A duration of 0 is answered without dividing. The cap keeps the position at the end of the
    // leg when the last step overshoots it.
    return duration > 0 ? std::min(clock / duration, 1.0) : 1.0;
}

bool Leg::over() const {
    // The slack ends a leg on the frame meant for it; without it, a sum of steps just short of the
    // duration would cost one more frame.
    return clock + kTimeSlack >= duration;
}

// HitRecord

bool HitRecord::has(const Actor& object) const {
    return std::find(hit_.begin(), hit_.end(), object.actorIndex) != hit_.end();
}

void HitRecord::add(const Actor& object) {
    if (!has(object)) hit_.push_back(object.actorIndex);
}

// Bullet

Bullet::Bullet(const db::BulletRow& row, Map& onMap, Camp side)
    : Bullet(row, onMap.context().db.bulletRes.at(row.res), onMap, side) {}

// The base class needs the finished spec before the body runs, so the public constructor looks up
// the resource row and passes it here.
Bullet::Bullet(const db::BulletRow& row, const db::BulletRes& res, Map& onMap, Camp side)
    : Actor(specFor(row, res)), row_(row) {
    map = &onMap;
    camp = side;
    setAnchor(anchor::center);
    for (const std::string& file : row.effect)
        withResources([&] { adopt(Helper::createRes(bulletPath(file))).setPosition(shape.center()); });
    playPicture(res);
    setContainer();
}

void Bullet::playPicture(const db::BulletRes& res) {
    if (res.res.find("xml") != std::string::npos)
        if (auto* skeleton = dynamic_cast<ArmatureNode*>(ani)) skeleton->playFirst(ArmatureNode::kEndless);
}

// Clears what one flight leaves behind. The hit record must be emptied, or targets of the former
// flight would be passed over. The holder and rage step stay, since they depend only on the row,
// which does not change.
void Bullet::renew(Camp side) {
    Actor::renew();
    camp = side;
    damage = 0;
    goal = {};
    goaldir = 0;
    hitobj = {};
    leg_ = {};
    rage_ = 0;
    decayClock_ = 0;
    playPicture(map->context().db.bulletRes.at(row_.res));
}

void Bullet::set(Vec2 at, double direction, double speed, std::optional<double> duration) {
    pointAlong(direction);
    startLeg(at, direction, speed, duration.value_or(row_.effectTime));
}

// Off screen the projectile still moves, but neither hits nor loses rage. A monster's projectile
// uses the monster test except in a duel, where it is tested like the others.
void Bullet::update(double dt) {
    advance(dt);
    if (!onScreen()) return;
    sizeDirty();
    if (row_.isMonsterBullet() && !map->context().isDuel())
        updateMonsterType();
    else
        updatePlayerType(dt);
    decayRage(dt);
}

void Bullet::die() {
    stopActions();
    if (reusable) return map->bulletPool().keep(*this);
    Actor::die();
}

double Bullet::speedShown() const {
    return row_.speed;
}

void Bullet::showData() {
    testMode();
}

bool Bullet::onScreen() const {
    return x() >= 0 && x() <= screen::width && y() >= 0 && y() <= screen::height;
}

// Motion

void Bullet::advance(double dt) {
    followLeg(dt);
}

void Bullet::placeAt(Vec2 at) {
    setPosition(at);
    sizeDirty();
}

void Bullet::pointAlong(double direction) {
    // The sign flips because directions count counter-clockwise while the node's rotation runs the
    // other way.
    setRotation(-direction);
    sizeDirty();
}

void Bullet::startLeg(Vec2 from, double direction, double speed, double duration) {
    placeAt(from);
    // The vector covers the whole flight: direction 90 at speed 300 for 2 seconds gives a travel
    // of 600 straight up.
    leg_ = Leg{from, Vec2::fromAngle(toRadians(direction)) * (speed * duration), duration, 0};
}

void Bullet::followLeg(double dt) {
    leg_.clock += dt;
    // The place is worked out from the start of the leg each time, so rounding errors do not pile
    // up over the frames.
    placeAt(leg_.position());
    if (leg_.over()) spend();
}

// Whom it hits

bool Bullet::mayHit(const Actor& target) const {
    switch (target.layer()) {
        // A hostile projectile spares monsters but may hit both ships; own and opponent
        // projectiles each spare their own ship. Units are hit by any camp other than theirs.
        case Layer::monster: return camp != Camp::hostile && target.standing() && !target.untouchabled;
        case Layer::summonbullet: return target.standing() && !target.untouchabled && target.camp != camp;
        case Layer::mother: return camp != Camp::own && target.standing();
        case Layer::othermother: return camp != Camp::opponent && target.standing();
        default: return false;
    }
}

bool Bullet::mayHitOnce(const Actor& target) const {
    return isUnit(target) && mayHit(target) && !hitobj.has(target);
}

Actor* Bullet::playerShip() const {
    return playerShipOf(*map);
}

Actor* Bullet::opponentShip() const {
    return opponentShipOf(*map);
}

Actor* Bullet::touchedPlayerShip() const {
    Actor* ship = camp != Camp::own ? playerShip() : nullptr;
    return ship && ship->isCollided(*this) ? ship : nullptr;
}

Actor* Bullet::touchedOpponentShip() const {
    Actor* ship = camp != Camp::opponent ? opponentShip() : nullptr;
    return ship && ship->isCollided(*this) ? ship : nullptr;
}

void Bullet::forFreshShips(FunctionRef<void(Actor&)> hit) {
    // Both overlaps are tested before the first call, so what one hit does cannot change whether
    // the other ship is found. The callback has to record the ship itself if it is to be spared
    // next time.
    for (Actor* ship : {touchedPlayerShip(), touchedOpponentShip()})
        if (ship && !hitobj.has(*ship)) hit(*ship);
}

void Bullet::updatePlayerType(double) {
    for (Actor* ship : {touchedPlayerShip(), touchedOpponentShip()}) {
        if (!ship) continue;
        strikeShip(*ship, hitDamage());
        spend();
        hitEffect(nullptr);
    }
    // Runs even after a ship was struck, so one frame can damage a ship and one unit.
    map->queryObjectFirst(
        *this,
        [&](Actor& target) {
            strike(target, hitDamage());
            spend();
            hitEffect(&target);
        },
        kUnitLayers, [&](Actor& target) { return mayHit(target); });
}

void Bullet::updateMonsterType() {
    Actor* ship = playerShip();
    // A hiding player's ship is passed over, but the units below can still be hit.
    if (ship && !map->modes().ishiding && ship->isCollided(*this)) {
        strikeShip(*ship, hitDamage());
        spend();
        hitEffect(nullptr);
    }
    map->queryObjectFirst(
        *this,
        [&](Actor& unit) {
            spend();
            strike(unit, hitDamage(), false);
            hitEffect(&unit);
        },
        {Layer::summonbullet}, [&](Actor& unit) { return mayHit(unit); });
}

void Bullet::strike(Actor& target, double dmg, bool withCamp, bool withStun) {
    DamageInfo hit;
    hit.dmg = dmg;
    if (withStun && row_.stun > 0) hit.stun = row_.stun;
    hit.buff = row_.buff;
    if (withCamp) hit.camp = camp;
    target.onDamage(hit, row_.killId);
}

void Bullet::strikeShip(Actor& ship, double dmg) {
    ship.onDamage(dmg, position(), HullDamage::hp);
}

// Effects

void Bullet::hitEffect(Actor* target) {
    buildHitSound();
    Vec2 at = shapeCenter();
    if (target) {
        // Divides the line between the centres by the radii: with r 10 and a target of 30, the
        // effect sits a quarter of the way to the target. Two radii of 0 would divide by zero, so
        // the centre is kept.
        const double reach = r + target->r;
        if (reach > 0) at = at + (target->shapeCenter() - at) * (r / reach);
    }
    buildHitEffect(row_.special.effect, at, target);
}

void Bullet::buildHitSound() const {
    if (!row_.hitSound.empty()) AudioEngine::playEffect(kSounds + row_.hitSound);
}

void Bullet::buildHitEffect(const std::string& file, Vec2 at, Actor*) {
    playAt(file, at);
}

void Bullet::playAt(const std::string& file, Vec2 at) {
    if (!file.empty()) withResources([&] { map->addEffect({.file = bulletPath(file), .x = at.x, .y = at.y}); });
}

void Bullet::playAtCentre(const std::string& file, Vec2 offset) {
    playAt(file, shapeCenter() + offset);
}

ShapeBox Bullet::blastZone(const db::BlastBox& box) const {
    const double side = box.range.empty() ? 0 : box.range.front();
    // The row's point is the square's corner, not its centre: a corner at (100, 200) with side 80
    // gives the centre (140, 240).
    const Vec2 corner = toParent().apply(box.centerPoint);
    return {corner.x + side / 2, corner.y + side / 2, side, side};
}

bool Bullet::rangDamage(const db::BlastBox& box) {
    bool reached = false;
    const std::string& effect = row_.special.effect;
    map->queryObjectWithRect(
        *this, blastZone(box),
        [&](Actor& target) {
            if (isUnit(target))
                strike(target, damage);
            else
                strikeShip(target, damage);
            playAt(effect, target.shapeCenter());
            // Recording the target keeps later blasts of the same projectile from damaging it
            // again.
            hitobj.add(target);
            reached = true;
        },
        kBlastLayers, [&](Actor& target) { return !hitobj.has(target) && mayHit(target); });
    return reached;
}

void Bullet::drawZone(Vec2 center, const std::vector<double>& range) {
    if (range.empty()) return;
    auto& zone = add<Shapes>();
    zone.setZ(kZoneZ);
    if (range.size() == 1)
        zone.dot(center, range[0], kZoneColor);
    else
        zone.box(Rect::around(center, {range[0], range[1]}), kZoneColor);
}

// Rage

void Bullet::setContainer() {
    if (row_.holder.empty()) return;
    holderData_ = map->context().db.holder.find(row_.holder);
    // The step is a share of the limit: a limit of 200 with decayNum 0.1 loses 20 at a time.
    if (holderData_ && holderData_->rage) rageStep_ = holderData_->rage->limit * holderData_->rage->decayNum;
}

void Bullet::addBuff(const std::vector<std::string>& codes) {
    for (const std::string& code : codes) {
        const db::Buff* buff = map->context().db.buff.find(code);
        if (!buff || buff->type != db::BuffType::rage || !holderData_ || !holderData_->rage) continue;
        // Rage stops at the limit: 90 plus 30 under a limit of 100 gives 100.
        rage_ = std::min(rage_ + buff->amount, holderData_->rage->limit);
    }
}

void Bullet::decayRage(double dt) {
    if (!holderData_ || !holderData_->rage) return;
    const db::RagePart& part = *holderData_->rage;
    decayClock_ += dt;
    if (decayClock_ <= part.decay) return;
    // Subtracting keeps the surplus: with a decay of 1, a clock of 1.02 goes on from 0.02. At most
    // one step is taken per frame, and the clock also runs while there is no rage, so fresh rage
    // may lose its first step early.
    decayClock_ -= part.decay;
    if (rage_ > 0) rage_ = std::max(0.0, rage_ - rageStep_);
}

}  // namespace ms::battle
