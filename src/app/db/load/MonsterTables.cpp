/*
 * Reads monsters, their attacks and their looks. Content that is nested or has several forms is
 * first read into local types and then flattened, so the rows need not follow the layout of the
 * files. Attack timings must not be empty and share one check for it. Five monster files are
 * merged into one table in a fixed order before the looks are read.
 */
#include <algorithm>

#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

namespace {

void needIntervals(Fields& in, std::string_view name, Intervals& intervals) {
    in.need(name, intervals);
    if (!intervals.empty()) return;
    // `need` has already returned, so the field's name is added to the fault by hand.
    BadContent fault("expected at least one interval");
    fault.within(name);
    throw fault;
}

struct Weapon {
    std::string id;
};

/// The `temperature` record of a resource row, whose two halves are fields of their own here.
struct TemperatureEffects {
    struct Heat {
        std::vector<std::string> fireExplode;
        Vec2 fireExplodePos;
    };

    Heat hTemper;
    EffectLevels lTemper;
};

struct VoltageEffects : EffectLevels {
    std::vector<std::string> capExplode;
    Vec2 capExplodePos;
};

DB_ROW(Weapon) {
    DB_NEED(id);
}

DB_ROW(TemperatureEffects::Heat) {
    DB_MAY_MANY(fireExplode);
    DB_MAY(fireExplodePos);
}

DB_ROW(TemperatureEffects) {
    DB_MAY(hTemper, lTemper);
}

DB_ROW(VoltageEffects) {
    // Both are optional here, though `EffectLevels` read on its own needs them: a voltage record
    // may hold just the explosion.
    DB_MAY(res, pos, capExplodePos);
    DB_MAY_MANY(capExplode);
}

}  // namespace

DB_ENUM(HpShare, shared, linked)
DB_ENUM(CampType, hostile, protected_)

DB_ENUM_OPEN(MonsterType)

DB_ROW(AttackAnimation) {
    DB_NEED(name);
    needIntervals(in, "timeLine", row.timeLine);
    DB_MAY(attackSound, cancelIndex);
}

DB_ROW(ShootAttack) {
    needIntervals(in, "attackTime", row.attackTime);
    DB_MAY(pointDis, cancelIndex);

    // Each action needs both of its fields; half of one does nothing.
    ShootAttack::Heal heal;
    const bool hasHealth = in.may("health", heal.health);
    // `may` stands first in the condition so that `healRadius` is taken even without `health`;
    // skipping the call would leave the field to be refused as unknown.
    if (in.may("healRadius", heal.healRadius) && hasHealth) row.heal = heal;

    ShootAttack::Call call;
    in.may("call", call.call);
    in.may("callPath", call.callPath);
    // Optional: it is read along with the call but does not decide whether there is one.
    in.may("class", call.class_);
    if (!call.call.empty() && !call.callPath.empty()) row.call = call;

    ShootAttack::Shot shot;
    in.may("bullet", shot.bullet);
    in.may("angle", shot.angle);
    // A shot needs a power and a bullet name that is not empty, while `angle` may be left out.
    if (in.may("power", shot.power) && !shot.bullet.empty()) row.shot = shot;
}

DB_ROW(MeleeAttack) {
    DB_NEED(distance, damage, limitDamage);
    needIntervals(in, "attackTime", row.attackTime);
    DB_MAY(cancelIndex);
}

DB_ROW(AttackModule) {
    DB_MAY(animation, shoot, fighting);
}

DB_ROW(Companion) {
    DB_NEED(moduleCode, born, class_);
    DB_MAY(path, pathD, hpShare, hpConditions, timeConditions, timingConditions);
}

DB_ROW(WeakPart) {
    DB_NEED(cancelMonster, cancelLast);
    needIntervals(in, "cancelTime", row.cancelTime);
    DB_MAY(cancelPos, cancelPath, class_, variableIndex);
}

DB_ROW(Aura) {
    DB_NEED(frequency, buffCode, born, redius);
}

DB_TUPLE(CoinDrop) {
    in.need("dx", row.offset.x);
    in.need("dy", row.offset.y);
    DB_NEED(value);
}

DB_TUPLE(Explosion) {
    DB_NEED(radius, shipDamage, unitDamage);
}

// A list gives separate coins, a bare number one amount. `emplace` sets the alternative first, and
// its type selects the reader: [[10, 20, 5]] is one coin of value 5 at offset (10, 20).
void read(const Value& value, GoldDrop& gold) {
    if (value.is(Value::Kind::list)) return read(value, gold.emplace<std::vector<CoinDrop>>());
    read(value, gold.emplace<double>());
}

DB_ROW(Monster) {
    DB_NEED(resCode, hp, damage, limitDamage);
    DB_MAY(holder, type, campType, speed, ratio, isPercent, callCimitDamage, time, deadTime, stayTime);
    DB_MAY(isLife, gold, attackGood, energy, score, rebound, limitRebound, deadEffects, dieSound, flySound, color);
    DB_MAY(attackModule, groupModule, cancelModule, buffModule, bullet);
    // The value is stored as it stands, so a true `showHp` sets `hidesHp`.
    in.may("showHp", row.hidesHp);
    std::vector<Weapon> weapons;
    in.may("weapons", weapons);
    // The content wraps each id in a record, while the row keeps the plain ids.
    for (Weapon& weapon : weapons) row.weapons.push_back(std::move(weapon.id));
    in.skip({"isEjection"});
}

void read(const Value& value, MonsterShape& shape) {
    int number = 0;
    read(value, number);
    // Whole numbers other than 0 and 1 all become `picture`, so 2 and 7 give the same shape.
    shape = number == 0 ? MonsterShape::circle : number == 1 ? MonsterShape::box : MonsterShape::picture;
}

DB_ROW(EffectLevels) {
    DB_NEED(res, pos);
}

DB_ROW(MonsterRes) {
    DB_NEED(collisionType);
    DB_MAY(res, radius, width, height, isReverse, armorBreak, rage);
    DB_MAY_MANY(blastEffect);
    in.may("offsetx", row.offset.x);
    in.may("offsety", row.offset.y);

    // If the field is absent this stays empty, and the row's effects are then set to empty ones.
    // The same holds for `voltage` below.
    TemperatureEffects temperature;
    in.may("temperature", temperature);
    row.fireExplode = {temperature.hTemper.fireExplode, temperature.hTemper.fireExplodePos};
    row.lTemper = temperature.lTemper;

    VoltageEffects voltage;
    in.may("voltage", voltage);
    row.voltage = {voltage.res, voltage.pos};
    row.capExplode = {voltage.capExplode, voltage.capExplodePos};
}

void loadMonsterTables(const Loader& loader, Database& database) {
    loader.load("Monstersnormal", database.monsters);
    // Later rows replace earlier ones, so the order decides: a code in both Monstersendless and
    // MonstersPvp ends up as the Pvp row in `monsters`.
    loader.loadInto(database.monsters, "Monstersendless", database.monsters2);
    loader.loadInto(database.monsters, "Monstersactive", database.monsters3);
    loader.loadInto(database.monsters, "callMonsters", database.callMonster);
    loader.loadInto(database.monsters, "MonstersPvp", database.monsterPvp);
    loader.load("monstersRes", database.monsterRes);
}

}  // namespace ms::db
