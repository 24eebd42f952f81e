/*
 * Runs one station of a mothership, frame by frame. The repair station adds up time and heals the
 * hull, while the two firing stations switch between standby and engaged: a search finds the
 * nearest enemy, a cooldown paces the shots, and damage is worked out afresh for each shot from
 * station level, team, seat, talent and duel factors. The control station does nothing per frame
 * and acts only when it is asked to set a gun's rate. Shots are also written to the action queue
 * when the map has one.
 */
#include "app/battle/ship/MotherEquip.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/bullet/BulletFactory.h"
#include "app/battle/bullet/Explosive.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/ship/ActionQueue.h"
#include "app/battle/ship/Gun.h"
#include "app/battle/ship/Mother.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/TalentCommFun.h"
#include "app/rules/TeamPower.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms::battle {

namespace {

// The period before the talent shortens it; the constructor stores the result as the station's
// cooldown.
constexpr double kRepairSeconds = 3;
/// The two later shots of a burst, after the first.
constexpr std::array kBurstDelays{0.1, 0.2};
// Burst offsets are whole multiples of this distance, so the later rounds fall on a grid around
// the muzzle.
constexpr double kBurstStep = 7.5;

// Level tables are read by one-based position; a level outside the table counts as 0 instead of
// reading past its end.
double at(const std::vector<double>& list, int position) {
    const double* value = findNth(list, position);
    return value ? *value : 0;
}

// The fallback is static because the function returns a reference, which must stay valid after the
// call.
const std::string& codeAt(const std::vector<std::string>& list, int position) {
    static const std::string kNone;
    const std::string* code = findNth(list, position);
    return code ? *code : kNone;
}

PartKind partOf(StationKind kind) {
    switch (kind) {
        case StationKind::control: return PartKind::control;
        case StationKind::repair: return PartKind::repair;
        case StationKind::machineGun: return PartKind::machineGun;
        case StationKind::battery: return PartKind::missile;
    }
    return PartKind::hull;
}

// Coinciding points have no direction, so each side then faces its opponent: 0 for the player, 180
// for the other. Otherwise a delta of (0, 5) gives 90 degrees.
double degreesTo(Vec2 from, Vec2 to, Side side) {
    const Vec2 delta = to - from;
    if (delta.x == 0 && delta.y == 0) return side == Side::player ? 0 : 180;
    return std::atan2(delta.y, delta.x) * 180 / std::numbers::pi;
}

}  // namespace

// The ship and the row are held by reference, so both must outlive the station. The side is copied
// from the ship, which therefore has to know its side before it builds stations.
MotherEquip::MotherEquip(StationKind type, Mother& ship, const db::MotherShipEquip& row,
                         std::vector<Handle<ArmatureNode>> animations, Handle<Node> body)
    : type_(type), mother_(ship), side_(ship.side()), data_(row), ani_(std::move(animations)), body_(body) {
    lv_ = ship.loadout().base[partOf(type)].lv;
    // In a duel the firing stations start switched off and wait for setActive(true); elsewhere
    // they search from the first frame.
    open_ = !ship.map->context().isDuel();
    switch (type) {
        case StationKind::repair: cd_time_ = talentAddSpeen(kRepairSeconds, Talent::repairRate); break;
        case StationKind::machineGun: cd_time_ = talentAddSpeen(at(row.gunCd, lv_), Talent::machineGunRate); break;
        case StationKind::battery: cd_time_ = talentAddSpeen(at(row.shellCd, lv_), Talent::missileRate); break;
        case StationKind::control: break;
    }
}

double MotherEquip::talent(Talent which) const {
    return TalentCommFun::getTalentVale(mother_.map->context().db, mother_.loadout().talent, which);
}

double MotherEquip::talentAddSpeen(double cooldown, Talent which) const {
    return TalentCommFun::withRate(mother_.map->context().db, mother_.loadout().talent, which, cooldown);
}

void MotherEquip::update(double dt) {
    const Map& map = *mother_.map;
    // This holds back the firing stations only; repair goes on regardless. While it is false their
    // cooldowns stand still too, since the whole update is skipped.
    const bool fires = open_ && !map.context().user.isActivity && !map.modes().ishiding;
    switch (type_) {
        case StationKind::repair: repair(dt); break;
        case StationKind::machineGun:
            if (fires) gunUpdate(dt);
            break;
        case StationKind::battery:
            if (fires) batteryUpdate(dt);
            break;
        case StationKind::control: break;
    }
}

// Repair

double MotherEquip::repairAmount() const {
    return mother_.upBaseAttribute(static_cast<int>(Station::repair), lv_);
}

void MotherEquip::repair(double dt) {
    // The clock rests while the hull is whole.
    if (mother_.hp >= mother_.maxhp || cd_time_ <= 0) return;
    passTime_ += dt;
    // A long frame pays for every period it covers: with a period of 3, a clock at 7 heals twice
    // and keeps 1. The check above for a positive period is what lets this loop end.
    while (passTime_ >= cd_time_) {
        passTime_ -= cd_time_;
        const Database& db = mother_.map->context().db;
        mother_.addHp(TalentCommFun::withShare(db, mother_.loadout().talent, Talent::repairAmount, repairAmount()));
    }
}

// Control

void MotherEquip::addEffect(Gun& gun) const {
    const Database& db = mother_.map->context().db;
    double rate = PublicMethod::getBaseProp(db, mother_.loadout(), PartKind::control, lv_);
    if (const Gun* seated = mother_.gun(Seat::control))
        rate += PublicMethod::gunAdvantage(db, mother_.loadout().talent, seated->hero(), Seat::control);
    // The rate is assigned, not added, so applying the effect again after a change of generals
    // does not stack it.
    gun.shipAddAtkRate = rate;
}

// Firing stations

void MotherEquip::setActive(bool on) {
    // Switching on drops any earlier engagement and target, so the station searches again.
    // Switching off leaves the state alone, because update no longer reaches the firing code;
    // burst rounds already scheduled still come.
    open_ = on;
    if (on) {
        state_ = State::standby;
        standing_ = false;
        hasAutoTarget_ = false;
        return;
    }
    play("stand", false);
}

void MotherEquip::standBy() {
    play("stand", true);
}

void MotherEquip::pause(bool paused) {
    for (const Handle<ArmatureNode>& animation : ani_)
        if (ArmatureNode* node = animation.get()) node->setPaused(paused);
}

void MotherEquip::play(const char* name, bool loop) {
    for (const Handle<ArmatureNode>& animation : ani_)
        if (ArmatureNode* node = animation.get()) node->play(name, loop ? ArmatureNode::kEndless : 1);
}

// Keeps both a handle and a point: the machine gun shoots at the place where the target stood, the
// battery needs the unit itself for homing. When nothing is found only the flag changes.
bool MotherEquip::search() {
    Actor* target = findTarget();
    hasAutoTarget_ = target != nullptr;
    if (!target) return false;
    autoTarget_ = *target;
    autoTargetPoint_ = target->shapeCenter();
    return true;
}

void MotherEquip::standbySearch() {
    if (search()) {
        state_ = State::engaged;
        // A zero cooldown lets the caller fire in this same frame; a launch left over from an
        // earlier engagement is dropped with it.
        cd_ = 0;
        launchAt_.reset();
        if (type_ == StationKind::machineGun) play("attack", true);
        return;
    }
    // The flag keeps "stand" from being restarted on every frame without a target.
    if (!standing_) play("stand", false);
    standing_ = true;
}

void MotherEquip::gunUpdate(double dt) {
    if (state_ == State::standby) standbySearch();
    if (state_ != State::engaged) return;
    if (cd_ <= 0) {
        // A target serves one shot, so each later shot searches again unless setGunTarget has
        // supplied a point.
        if (!hasAutoTarget_ && !search()) return toStandby();
        gunShoot();
        hasAutoTarget_ = false;
        // Adding instead of assigning carries the overshoot over: with a cooldown of 1, a clock at
        // -0.02 goes to 0.98, and the average rate does not depend on frame length.
        cd_ += cd_time_;
    }
    cd_ -= dt;
}

void MotherEquip::batteryUpdate(double dt) {
    if (state_ == State::standby) standbySearch();
    if (state_ != State::engaged) return;
    if (cd_ <= 0) {
        if (!hasAutoTarget_ && !search()) return toStandby();
        play("attack", false);
        hasAutoTarget_ = false;
        cd_ += cd_time_;
        // The missile leaves halfway through the cycle, after the attack animation has begun. With
        // a cooldown of 4 the clock is set to 4 and the launch comes once it has fallen to 2;
        // clearing the mark then limits the cycle to one missile.
        launchAt_ = cd_time_ / 2;
    } else if (launchAt_ && cd_ <= *launchAt_) {
        batteryShoot();
        launchAt_.reset();
    }
    cd_ -= dt;
}

void MotherEquip::toStandby() {
    state_ = State::standby;
    play("stand", false);
    // "stand" has just been started, so the next fruitless search must not start it again.
    standing_ = true;
}

Actor* MotherEquip::findTarget() const {
    const Map& map = *mother_.map;
    const Vec2 from = muzzle();
    Actor* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const Layer layer : kTargetLayers) {
        for (const Handle<Actor>& handle : map.layer(layer)) {
            Actor* object = handle.get();
            if (!object || !isCandidate(*object)) continue;
            // Squared distances order the same way as real ones and spare the root. The strict
            // comparison below keeps the first unit met on a tie, so layer order decides.
            const double distance = (object->shapeCenter() - from).lengthSquared();
            if (distance < best) {
                best = distance;
                nearest = object;
            }
        }
    }
    return nearest;
}

bool MotherEquip::isCandidate(const Actor& object) const {
    // The own hull is ruled out by its layer, apart from the camp test further down.
    const Layer ownShip = side_ == Side::player ? Layer::mother : Layer::othermother;
    if (object.layer() == ownShip || !object.standing() || object.untouchabled || object.isRebound()) return false;
    if (object.rowType() == 8) return false;
    if (const auto* monster = dynamic_cast<const Monster*>(&object);
        monster && monster->row().campType == db::CampType::protected_)
        return false;
    if (object.camp == campOf(side_)) return false;
    return screen::bounds.contains(object.shapeCenter());
}

Vec2 MotherEquip::muzzle() const {
    const Map& map = *mother_.map;
    const Vec2 local = type_ == StationKind::machineGun ? data_.gunPos : data_.shellPos;
    // If the body piece is gone, the same local offset is measured on the ship itself.
    const Node* node = body_.get();
    return map.fieldPoint(node ? *node : mother_, local);
}

double MotherEquip::seatBonus(Seat seat) const {
    // The opponent's stations read its snapshot's seats; the player's read whoever sits there now.
    if (side_ == Side::opponent) return PublicMethod::seatBonus(mother_.map->context().db, mother_.loadout(), seat);
    const Gun* seated = mother_.gun(seat);
    if (!seated) return 0;
    return PublicMethod::gunAdvantage(mother_.map->context().db, mother_.loadout().talent, seated->hero(), seat);
}

// The factor is 1 outside duels, and also when the scene has no duel factors, so damage is then
// unscaled.
double MotherEquip::duelRatio() const {
    const Map& map = *mother_.map;
    if (!map.context().isDuel()) return 1;
    const std::optional<DuelFactors> factors = map.scene ? map.scene->basedata() : std::nullopt;
    return factors ? factors->ratio : 1;
}

double MotherEquip::gunDamage() const {
    const Database& db = mother_.map->context().db;
    const Loadout& side = mother_.loadout();
    // The seat bonus scales table and team power but not the talent, which is added flat. For
    // example (100 + 50) * 1.2 = 180, plus talent 30 is 210; a duel ratio of 0.5 and a team buff
    // of 0.1 make it 115.5.
    double damage = (at(data_.gunPower, lv_) + PublicMethod::getAllGunAck(db, side, TeamPower::gun)) *
                    (1 + seatBonus(Seat::machineGun));
    if (const double added = talent(Talent::machineGunAttack); added > 0) damage += added;
    return damage * duelRatio() * (1 + PublicMethod::gunSkillAttr(db, side, TeamBuff::machineGun));
}

double MotherEquip::batteryDamage() const {
    const Database& db = mother_.map->context().db;
    const Loadout& side = mother_.loadout();
    // Built in the same order as gunDamage, from the shell tables and the missile seat, talent and
    // buff.
    double damage = (at(data_.shellPower, lv_) + PublicMethod::getAllGunAck(db, side, TeamPower::shell)) *
                    (1 + seatBonus(Seat::missile));
    if (const double added = talent(Talent::missileAttack); added > 0) damage += added;
    return damage * duelRatio() * (1 + PublicMethod::gunSkillAttr(db, side, TeamBuff::missile));
}

void MotherEquip::gunShoot() {
    Map& map = *mother_.map;
    // One entry stands for the whole burst and holds only the aim point; the later rounds are not
    // reported.
    if (ActionQueue* queue = map.actions()) queue->gunAtk.push_back({queue->next(), autoTargetPoint_});
    const Vec2 from = muzzle();
    // Never backwards: a target behind the muzzle is shot at straight up or down.
    const double x =
        side_ == Side::player ? std::max(autoTargetPoint_.x, from.x) : std::min(autoTargetPoint_.x, from.x);
    const double direction = degreesTo(from, {x, autoTargetPoint_.y}, side_);
    const std::string bullet = codeAt(data_.gunBullet, lv_);
    BulletAttack attack;
    attack.atk = gunDamage();
    const Camp camp = campOf(side_);
    BulletFactory::newBullet(bullet, attack, from, direction, &map, camp);
    // Finished timers are removed at each burst, so the list does not grow through a long battle.
    std::erase_if(followUps_, [](const Timer& timer) { return !timer.active(); });
    for (const double delay : kBurstDelays) {
        // A draw of 0.9 gives round(1.6) = 2 steps, or 15 across. The offset moves the starting
        // point only; direction and damage stay those of the first round.
        const Vec2 offset{std::round(4 * map.random().unit() - 2) * kBurstStep,
                          std::round(5 * map.random().unit() - 2) * kBurstStep};
        // Not the battlefield's own action, which a pause would hold; a battlefield that is gone takes none.
        followUps_.push_back(
            engine().after(delay, [field = Handle<Map>(map), bullet, attack, at = from + offset, direction, camp] {
                if (Map* onMap = field.get()) BulletFactory::newBullet(bullet, attack, at, direction, onMap, camp);
            }));
    }
}

void MotherEquip::batteryShoot() {
    Map& map = *mother_.map;
    // The target was chosen half a cooldown ago and may be gone by now. The missile is launched
    // even so, without a unit to follow, and is reported with number 0.
    Actor* target = autoTarget_.get();
    if (ActionQueue* queue = map.actions()) {
        const auto* monster = dynamic_cast<const Monster*>(target);
        queue->batteryAtk.push_back({queue->next(), monster ? monster->no() : 0});
    }
    BulletAttack attack;
    attack.atk = batteryDamage();
    const std::vector<Actor*> made =
        BulletFactory::newBullet(codeAt(data_.shellBullet, lv_), attack, muzzle(), 0, &map, campOf(side_));
    if (!made.empty() && target)
        if (auto* missile = dynamic_cast<ZhuiZongBullet*>(made.front())) missile->attackTarget(*target);
    autoTarget_.reset();
}

// An engaged gun uses this point for its next shot in place of a search, and then clears the flag.
void MotherEquip::setGunTarget(Vec2 point) {
    autoTargetPoint_ = point;
    hasAutoTarget_ = true;
}

// The flag spares the next search; the unit itself is read only at launch.
void MotherEquip::setBatteryTarget(Actor& target) {
    autoTarget_ = target;
    hasAutoTarget_ = true;
}

}  // namespace ms::battle
