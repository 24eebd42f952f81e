// The attack modules of a monster: timed shots, heals, calls, blows and animations, contact with a hull, the weak
// parts that silence attacks, and buff auras.
#include "app/battle/Map.h"
#include "app/battle/bullet/BulletFactory.h"
#include "app/battle/monster/Monster.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/ShipRows.h"
#include "app/user/User.h"
#include "engine/nodes/ArmatureNode.h"
#include "extension/AudioEngine.h"

namespace ms::battle {

namespace {

constexpr std::string_view kFightSounds = "music/sound/fight/";

// An empty file name means that the row has no sound, so callers pass theirs without checking.
void playFightSound(const std::string& file) {
    if (!file.empty()) AudioEngine::playEffect(std::string(kFightSounds) + file);
}

// Fills only the empty slots, so a running timer keeps its countdown when this is called again.
// The member pointer lets one loop serve rows whose interval lists have different names. `timers`
// must have at least as many slots as `entries`.
template <class Entry>
void startMissing(std::vector<std::optional<AttackTimer>>& timers, const std::vector<Entry>& entries,
                  const std::vector<double> Entry::*intervals) {
    for (std::size_t entry = 0; entry < entries.size(); ++entry)
        if (!timers[entry]) timers[entry] = AttackTimer::start(entries[entry].*intervals);
}

}  // namespace

// Timers

void Monster::attackCd() {
    // Shots and animations start wherever the unit is, while blows wait until it is near enough to
    // the hull.
    const db::AttackModule& modules = row_->attackModule;
    startMissing(shootCd_, modules.shoot, &db::ShootAttack::attackTime);
    startMissing(animationCd_, modules.animation, &db::AttackAnimation::timeLine);
    if (Actor* ship = ownShip()) {
        const BattleContext& context = map->context();
        const db::MotherShip* base = context.db.motherShip.find(context.user.currBase);
        // The far side of the hull from the ship's x: a ship at 100 with a base width of 200 puts
        // it at 300, so a unit at 340 starts a blow with a distance of 50. Without a base row the
        // width counts as 0.
        const double front = ship->x() + (base ? base->width : 0);
        for (std::size_t entry = 0; entry < modules.fighting.size(); ++entry)
            if (!fightCd_[entry] && std::abs(front - x()) <= modules.fighting[entry].distance)
                fightCd_[entry] = AttackTimer::start(modules.fighting[entry].attackTime);
    }
    for (std::size_t entry = 0; entry < row_->cancelModule.size(); ++entry)
        if (!cancelTimeCd_[entry])
            if (auto timer = AttackTimer::start(row_->cancelModule[entry].cancelTime))
                cancelTimeCd_[entry] = CancelTimer{*timer, false};
}

// A silenced attack is lost, not postponed: its timer is rearmed whether or not the action ran.
void Monster::runAttackTimers(double dt) {
    const db::AttackModule& modules = row_->attackModule;
    for (std::size_t entry = 0; entry < shootCd_.size(); ++entry) {
        if (!shootCd_[entry] || !shootCd_[entry]->due(dt)) continue;
        if (judgeIsBreak(modules.shoot[entry].cancelIndex)) onShoot(entry);
        // The slot is tested again because the action has run since the first test, and an empty
        // optional must not be dereferenced.
        if (shootCd_[entry]) shootCd_[entry]->rearm(modules.shoot[entry].attackTime);
    }
    for (std::size_t entry = 0; entry < fightCd_.size(); ++entry) {
        if (!fightCd_[entry] || !fightCd_[entry]->due(dt)) continue;
        if (judgeIsBreak(modules.fighting[entry].cancelIndex)) onFight(entry);
        if (fightCd_[entry]) fightCd_[entry]->rearm(modules.fighting[entry].attackTime);
    }
    for (std::size_t entry = 0; entry < animationCd_.size(); ++entry) {
        if (!animationCd_[entry] || !animationCd_[entry]->due(dt)) continue;
        if (judgeIsBreak(modules.animation[entry].cancelIndex)) playAttackAnimation(entry);
        if (animationCd_[entry]) animationCd_[entry]->rearm(modules.animation[entry].timeLine);
    }
}

// True means that the attack may go ahead. It is held back only while a window with the same index
// is both broken and still has time left.
bool Monster::judgeIsBreak(std::optional<int> cancelIndex) const {
    for (const auto& window : cancelLast_)
        if (window && window->time > 0 && window->isBreak && window->index == cancelIndex) return false;
    return true;
}

// Actions

Vec2 Monster::shotOrigin(const db::ShootAttack& entry) const {
    // A row without a point shoots from the far x edge at half height: a shape of 80 by 60 gives
    // the local point (80, 30).
    const Vec2 local = entry.pointDis.value_or(Vec2{shape.width, shape.height / 2});
    return map->fieldPoint(*this, local);
}

// Heal, call and shot are independent parts, so one entry may do all three in a single firing.
void Monster::onShoot(std::size_t entry) {
    const db::ShootAttack& shot = row_->attackModule.shoot.at(entry);
    const Vec2 origin = shotOrigin(shot);
    if (shot.heal) healthHp(entry);
    if (shot.call && !shot.call->callPath.empty()) {
        if (auto called =
                newMonster(shot.call->call, origin, *map, nullptr, shot.call->callPath, map->currentPickup())) {
            called->camp = Camp::hostile;
            // The row's value is an offset from the caller's own z: 2 on a unit at z 5 gives 7. It
            // is set before `addObj`, since the move gives the unit away.
            if (shot.call->class_) called->class_ = z() + *shot.call->class_;
            map->addObj(std::move(called));
        }
    }
    if (shot.shot && !shot.shot->bullet.empty())
        BulletFactory::newBullet(shot.shot->bullet, {shot.shot->power * damCoef}, origin, shot.shot->angle, map,
                                 Camp::hostile);
}

void Monster::healthHp(std::size_t entry) {
    const db::ShootAttack& shot = row_->attackModule.shoot.at(entry);
    // Without a positive radius nobody is healed, not even the unit itself.
    if (!shot.heal || shot.heal->healRadius <= 0) return;
    const double amount = shot.heal->health;
    map->queryObjectWithRadius(
        *this, shot.heal->healRadius,
        [&](Actor& other) {
            if (auto* monster = dynamic_cast<Monster*>(&other)) monster->heal(amount);
        },
        {Layer::monster}, [](Actor& other) { return !other.death && !other.untouchabled; });
    // The unit's own share does not pass through the query's filter, so being `untouchabled` does
    // not keep it from healing itself.
    heal(amount);
}

void Monster::heal(double amount) {
    hp = std::min(hp + amount, maxHp);
    updateTitle();
}

void Monster::onFight(std::size_t entry) {
    const db::MeleeAttack& blow = row_->attackModule.fighting.at(entry);
    Actor* ship = ownShip();
    if (!ship) return;
    // A melee row always carries both amounts, so both blows land, even at 0: the wear blow is what shakes the map.
    ship->onDamage(blow.limitDamage * damCoef, position(), HullDamage::maxHp);
    ship->onDamage(blow.damage * damCoef, position(), HullDamage::hp);
}

void Monster::playAttackAnimation(std::size_t entry) {
    const db::AttackAnimation& animation = row_->attackModule.animation.at(entry);
    auto* armature = dynamic_cast<ArmatureNode*>(ani);
    if (armature) {
        armature->play(animation.name, 1);
        // The attack plays once, then the endless stand animation takes over. The callback holds
        // the armature and a copy of the sound, so it reads nothing from the monster when it runs.
        armature->onComplete([armature, flySound = row_->flySound] {
            armature->play("stand", ArmatureNode::kEndless);
            playFightSound(flySound);
        });
    }
    playFightSound(animation.attackSound);
}

// Contact

void Monster::hitMother(bool ram, std::optional<double> ramDamage, double delay) {
    contact(ownShip(), ram, ramDamage, delay);
}

void Monster::hitOtherMother(bool ram, std::optional<double> ramDamage, double delay) {
    if (Actor* ship = otherShip()) contact(ship, ram, ramDamage, delay);
}

// A ram that carries an amount hurts only this unit and leaves the ship alone, which is why it is
// handled before the ship is tested. A ram without an amount lands as an ordinary contact.
void Monster::contact(Actor* ship, bool ram, std::optional<double> ramDamage, double delay) {
    if (ram && ramDamage) {
        after(delay, [this, amount = *ramDamage] { hitSelf(amount); });
        return;
    }
    if (!ship) return;
    // With `isPercent_` the blow shrinks with the hit points: 80 at 50 of 200 hp becomes 20. Rage
    // is added afterwards and so is not reduced, and `limitDamage` is not scaled at all.
    double blow = isPercent_ && maxHp > 0 ? attackDamage * hp / maxHp : attackDamage;
    blow += container_.rageValue();
    takeContactResult(ship->onDamage(blow, position(), HullDamage::hp));
    takeContactResult(ship->onDamage(limitDamage, position(), HullDamage::maxHp));
}

void Monster::takeContactResult(std::optional<Death> code) {
    death = code;
    Monster* parent = matrix_.get();
    // Only a sub-monster that shares its hit points takes its parent down with it; weak parts are
    // linked as `linked` and stop here.
    if (!code || !parent || hpShare_ != db::HpShare::shared) return;
    parent->death = code;
    parent->hp = 0;
}

double Monster::duelStrength() {
    // Writes the field as well as returning it: 300 hp with a share of 0.2 stores 60, which
    // `contact` then uses without working it out again.
    if (row_->callCimitDamage) limitDamage = hp * *row_->callCimitDamage;
    return limitDamage;
}

bool Monster::isRebound() const {
    return row_->rebound != 0 || row_->limitRebound != 0;
}

// Weak parts

void Monster::runCancelTimers(double dt) {
    for (std::size_t entry = 0; entry < cancelTimeCd_.size(); ++entry) {
        auto& timer = cancelTimeCd_[entry];
        if (!timer || timer->stopped) continue;
        timer->timer.cd -= dt;
        if (timer->timer.cd > 0) continue;
        // The index stops at `maxIndex`: with a maximum of 2 it goes from 1 to 2 and then stays
        // there.
        timer->timer.index = std::min(timer->timer.index + 1, timer->timer.maxIndex);
        // Must be set before the call, because `addCancelModule` does nothing for a timer that is
        // still running. If the unit is stunned, the timer stays stopped and is skipped here until
        // `addCancelModule` is called again.
        timer->stopped = true;
        addCancelModule(entry);
    }
}

void Monster::addCancelModule(std::size_t entry) {
    auto& timer = cancelTimeCd_.at(entry);
    if (!timer || !timer->stopped || stunned_) return;
    const db::WeakPart& part = row_->cancelModule[entry];
    // Set afresh: unlike the attack timers, the overshoot is dropped.
    timer->timer.cd = nth(part.cancelTime, timer->timer.index);
    timer->stopped = false;
    const Vec2 offset = part.cancelPos.value_or(Vec2{shape.width, shape.height / 2});
    auto unit =
        newMonster(part.cancelMonster, position() + offset, *map, nullptr, part.cancelPath, map->currentPickup());
    // The timer is already running again, so a part that could not be made only skips its turn and
    // opens no window.
    if (!unit) return;
    // For a weak part this holds the offset from the parent, not a place on the battlefield.
    unit->born_ = offset;
    unit->matrix_ = *this;
    unit->hpShare_ = db::HpShare::linked;
    unit->class_ = part.class_;
    unit->cancelEntry_ = entry;
    unit->setZ(z() + part.class_);
    map->addObj(std::move(unit));
    // The window opens unbroken and replaces the entry's earlier one, broken or not. With a length
    // of 4, a part killed after 1 second silences the matching attacks for the remaining 3.
    cancelLast_[entry] = CancelWindow{false, part.cancelLast, part.variableIndex};
}

void Monster::countDownWindows(double dt) {
    for (auto& window : cancelLast_) {
        if (!window || window->time <= 0) continue;
        window->time -= dt;
        if (window->time <= 0) window->isBreak = false;
    }
}

// Only a part that goes before its life runs out counts, and only while the parent is alive and
// not leaving. The mark alone does not silence anything once the window's time is up.
void Monster::breakParentWindow() {
    Monster* parent = matrix_.get();
    if (!cancelEntry_ || lifeExpired_ || !parent || parent->hp <= 0 || parent->isleave_) return;
    if (auto& window = parent->cancelLast_.at(*cancelEntry_)) window->isBreak = true;
}

// Auras

void Monster::pulseAuras(double dt) {
    for (std::size_t entry = 0; entry < buffFrequency_.size(); ++entry) {
        const db::Aura& aura = row_->buffModule[entry];
        buffFrequency_[entry] += dt;
        if (buffFrequency_[entry] <= aura.frequency) continue;
        // Subtracting keeps the overshoot: at a frequency of 2, a count of 2.1 pulses and carries
        // 0.1 on. An entry pulses at most once per call, however long the frame.
        buffFrequency_[entry] -= aura.frequency;
        const Vec2 corner = map->fieldPoint(*this, aura.born);
        // `redius` is the full side of the square, hence the halves: a corner at (100, 50) with 40
        // passes (120, 70) and sides of 40.
        const ShapeBox square{corner.x + aura.redius / 2, corner.y + aura.redius / 2, aura.redius, aura.redius};
        // The pulse sets only the buff code and goes through `onDamage`, so it reaches its targets
        // the same way as a hit.
        DamageInfo pulse;
        pulse.buff = {aura.buffCode};
        map->queryObjectWithRect(
            *this, square, [&](Actor& other) { other.onDamage(pulse); }, {Layer::monster, Layer::summonbullet},
            [](Actor& other) { return !other.death && !other.untouchabled; });
    }
}

}  // namespace ms::battle
