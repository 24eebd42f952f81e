/*
 * Builds the units that fight for a camp, moves them and settles what happens when they touch an
 * enemy, shoot or heal. A summoning row goes through sumonMonster, which builds each unit with
 * newMonster and adjusts its stats before the map takes ownership; companions and called units use
 * newMonster too, while spawnMonsters makes plain hostile monsters. In each frame the shared
 * monster step runs first, then the walk to the target, then the touch check. The camp set at
 * birth is read throughout: it decides the target, the facing, who is hostile and which ship is
 * healed.
 */
#include "app/battle/monster/SummonBullet.h"

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/bullet/BulletFactory.h"
#include "app/battle/bullet/ShipAccess.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/ship/OtherMother.h"
#include "app/db/BulletRows.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageScript.h"

namespace ms::battle {

namespace {

/// An opponent's unit stands mirrored about the middle of the screen.
double mirrored(double x) {
    // On a screen 1000 wide, 300 becomes 700, and mirroring again gives 300 back.
    return screen::width - x;
}

}  // namespace

SummonBullet::SummonBullet(const db::Monster& row, const db::MonsterRes* res, Map& field)
    : Monster(row, res, field, false) {}

std::unique_ptr<SummonBullet> SummonBullet::newMonster(const std::string& code, Vec2 at, Map& map,
                                                       const db::MonsterGroup* group, const std::string& path,
                                                       bool noTarget, std::optional<Camp> camp,
                                                       std::optional<double> stopX, const SpawnPickup& pickup) {
    const Database& db = map.context().db;
    const db::Monster* row = db.monsters.find(code);
    if (!row) return nullptr;
    auto unit = std::make_unique<SummonBullet>(*row, db.monsterRes.find(row->resCode), map);
    // The camp must be set before aimAt, which reads it to decide whether the unit may stop short.
    unit->camp = camp;
    // A group's route replaces the path argument entirely, even when the group's main path is
    // empty.
    if (group)
        unit->route_ = {group->route.pathEnter, group->route.path, group->route.pathRun};
    else
        unit->route_.path = path;
    unit->spawnSetup(at, pickup, false);
    if (unit->route_.path.empty() && !noTarget) unit->aimAt(stopX);
    // Negating the present scale keeps its size. An opponent's unit is negated once more in
    // sumonMonster, so a reversed one ends up with its first sign.
    if (unit->res() && unit->res()->isReverse) unit->setScale(Vec2{-unit->scale().x, unit->scale().y});
    return unit;
}

void SummonBullet::aimAt(std::optional<double> stopX) {
    const std::optional<Vec2> aimed = playerAimOf(*map);
    // Without an aim point hasTarget_ stays false, and update leaves a unit without a path where
    // it is.
    if (!aimed) return;
    const Vec2 aim = *aimed;
    const bool stopsShort = camp == Camp::own || !map->context().isDuel();
    // The stop counts only when it lies left of the aim. With the aim at (900, 300), a stop at 600
    // gives (600, 300), while one at 950 is ignored. In a duel, units outside the own camp go all
    // the way.
    target_ = stopX && *stopX < aim.x && stopsShort ? Vec2{*stopX, aim.y} : aim;
    hasTarget_ = true;
}

std::vector<Actor*> SummonBullet::sumonMonster(const db::BulletRow& row, const BulletAttack& attack, Vec2 shot,
                                               Map& map, Camp camp) {
    std::vector<Actor*> units;
    const DuelFactors factors = map.scene ? map.scene->basedata().value_or(DuelFactors{}) : DuelFactors{};
    for (const db::SummonedUnit& entry : row.special.units) {
        // A position in the row is a fixed point on the screen, so it is mirrored for the
        // opponent; the shot's own point is used as it is. In spawnMonsters the same field is an
        // offset from the shot.
        Vec2 point = entry.pos.value_or(shot);
        if (camp == Camp::opponent && entry.pos) point.x = mirrored(point.x);
        auto unit = newMonster(entry.monsterCode, point, map, nullptr, entry.pathGroup, false, camp, entry.fixedXpos);
        // An entry whose code has no row is skipped, so the result can be shorter than the row's
        // list.
        if (!unit) continue;
        if (camp == Camp::opponent) unit->setScale(Vec2{-unit->scale().x, unit->scale().y});
        if (camp != Camp::hostile) unit->isGunSkill = true;
        if (attack.hp) {
            // The share is added to current and full hit points alike: a shot with 1000 and a
            // coefficient of 0.2 adds 200 to both. Without hit points in the attack, the attack
            // and repair bonuses stay 0 as well.
            unit->hp += *attack.hp * entry.HPCoefficient;
            unit->maxHp += *attack.hp * entry.HPCoefficient;
            unit->shootAddAtk = attack.atk * entry.attackCoefficient;
            unit->healthAdd = attack.repair.value_or(0) * entry.repairCoefficient;
        }
        if (map.context().isDuel()) {
            // Scaling comes after the share, so it covers both parts: 500 of its own plus 200, at
            // a factor of 0.5, leaves 350.
            unit->hp *= factors.callHp;
            unit->maxHp *= factors.callHp;
        }
        units.push_back(&map.addObj(std::move(unit)));
    }
    return units;
}

std::vector<Actor*> SummonBullet::spawnMonsters(const db::BulletRow& row, Map& map, Vec2 at) {
    std::vector<Actor*> spawned;
    for (const db::SummonedUnit& entry : row.special.units) {
        auto monster = Monster::newMonster(entry.monsterCode, at + entry.pos.value_or(Vec2{}), map, nullptr,
                                           entry.pathGroup, map.currentPickup());
        if (!monster) continue;
        Monster& added = map.addObj(std::move(monster));
        // The walk offset matters only to a monster without a path.
        if (entry.pathGroup.empty() && entry.dpos) added.walkTo(*entry.dpos);
        spawned.push_back(&added);
    }
    return spawned;
}

// The frame

void SummonBullet::update(double dt) {
    if (!monsterFrame(dt)) return;
    // A stun stops the walk but not the touch check below.
    if (route_.path.empty() && hasTarget_ && !isStunned()) setMonsterLocation(dt);
    checkHit();
}

bool SummonBullet::hostileTo(const Actor& other) const {
    // A unit without a camp counts as hostile, so two such units do not fight each other.
    const Camp theirs = other.camp.value_or(Camp::hostile);
    return theirs != camp.value_or(Camp::hostile) && !other.death && !other.untouchabled;
}

void SummonBullet::checkHit() {
    const Layers layers =
        map->context().isDuel() ? Layers{Layer::summonbullet} : Layers{Layer::monster, Layer::summonbullet};
    map->queryObject(
        *this,
        [&](Actor& touched) {
            auto* other = dynamic_cast<Monster*>(&touched);
            if (!other) return;
            // Both strengths are read before either side changes. At 30 against 50 this unit dies
            // and the other takes 30 damage; at 50 each, both die and no damage is dealt.
            const double mine = duelStrength();
            const double theirs = other->duelStrength();
            DamageInfo blow;
            if (theirs > mine) {
                death = duelDeath();
                blow.dmg = mine;
                other->onDamage(blow);
            } else if (theirs == mine) {
                death = duelDeath();
                other->death = other->duelDeath();
            } else {
                blow.dmg = theirs;
                onDamage(blow);
                other->death = other->duelDeath();
            }
        },
        layers, [this](Actor& other) { return hostileTo(other); });
}

// Attacks

Monster* SummonBullet::createMonster(std::size_t module) {
    const db::Companion& companion = row().groupModule.at(module);
    auto child = newMonster(companion.moduleCode, position() + companion.born, *map, nullptr, companion.path,
                            companion.path.empty(), camp, std::nullopt, map->currentPickup());
    // The module is marked even when its code has no row and no unit results.
    markSpawned(module);
    if (!child) return nullptr;
    child->adoptAsCompanion(*this, companion, module);
    return &map->addObj(std::move(child));
}

// Only units summoned directly by a bullet for a camp carry isGunSkill. The companions and
// callers' units that they bring in later keep the default factors.
DuelFactors SummonBullet::factors() const {
    const bool applies = isGunSkill && map->context().isDuel() && map->scene;
    return applies ? map->scene->basedata().value_or(DuelFactors{}) : DuelFactors{};
}

void SummonBullet::onShoot(std::size_t entry) {
    const db::ShootAttack& shot = row().attackModule.shoot.at(entry);
    const Vec2 origin = shotOrigin(shot);
    if (shot.heal) healthHp(entry);
    if (shot.call && !shot.call->callPath.empty())
        if (auto called = newMonster(shot.call->call, origin, *map, nullptr, shot.call->callPath, false, camp,
                                     std::nullopt, map->currentPickup()))
            map->addObj(std::move(called));
    if (shot.shot && !shot.shot->bullet.empty()) {
        // A unit faces its camp's enemy; the arena field's mirror turns it once more.
        const bool turned = (camp == Camp::opponent && !isMonsterVeer) || (camp == Camp::own && isMonsterVeer);
        // Turning mirrors the angle about the vertical: 30 degrees becomes 150.
        const double angle = turned ? 180 - shot.shot->angle : shot.shot->angle;
        const double attack = (shot.shot->power + shootAddAtk) * factors().callAtk;
        BulletFactory::newBullet(shot.shot->bullet, {attack}, origin, angle, map, camp.value_or(Camp::own));
    }
}

void SummonBullet::healthHp(std::size_t entry) {
    const db::ShootAttack& shot = row().attackModule.shoot.at(entry);
    // A radius of zero or less heals nobody, not even the unit itself.
    if (!shot.heal || shot.heal->healRadius <= 0) return;
    const double amount = (shot.heal->health + healthAdd) * factors().callrepair;
    map->queryObjectWithRadius(
        *this, shot.heal->healRadius,
        [&](Actor& other) {
            if (auto* unit = dynamic_cast<SummonBullet*>(&other)) unit->heal(amount);
        },
        {Layer::summonbullet},
        [this](Actor& other) { return !other.death && !other.untouchabled && other.camp == camp; });
    heal(amount);
    Mother* ship = camp == Camp::own ? map->mother.get() : camp == Camp::opponent ? map->otherMother.get() : nullptr;
    // A hostile unit has no ship to heal, and a ship at zero hit points is not brought back.
    if (ship && ship->hp > 0 && isCollidedWithRadius(*ship, shot.heal->healRadius)) ship->addHp(amount);
}

void SummonBullet::onFight(std::size_t) {}

}  // namespace ms::battle
