/*
 * Turns the bullet content into two tables, one of bullets and one of their sprites and collision
 * shapes. A bullet's plain fields are read first, because the form of its `Special` part depends
 * on the kind found among them. The small wrapper structs hold references into the row, so that
 * their type selects a reader of its own for what is otherwise an ordinary field.
 */
#include "app/db/BulletRows.h"
#include "app/db/Database.h"
#include "app/db/load/Loader.h"

namespace ms::db {

DB_NAMES(BulletKind, "jichu", "baozha", "zhuizong", "chuantou", "fenlie", "tanshe", "shandian", "sanshe", "huixuan",
         "jiguang", "jiguangfushu", "xianjing", "zhaohuan", "zhaohuan_m")

DB_ROW(BlastBox) {
    DB_MAY(boomRes, range, centerPoint, ratio);
}

DB_ROW(Pierce) {
    DB_NEED(dis, speed);
    DB_MAY(isFull, ratio, damTime, throughRes);
}

DB_ROW(SummonedUnit) {
    DB_NEED(monsterCode);
    DB_MAY(pathGroup, pos, dpos, HPCoefficient, attackCoefficient, repairCoefficient, fixedXpos);
    // A second spelling of the same field; being read last, it wins if a unit has both.
    in.may("pathgroup", row.pathGroup);
}

namespace {

/// The form of `Special` depends on the bullet's kind.
struct SpecialOf {
    BulletRow& bullet;
};

void readSettings(Fields& in, BulletSpecial& row) {
    DB_MAY(effect, box, isDesignatedlocations, through, splitAngle, splitBullet, radio, range, lightning);
    DB_MAY(lightningEffect, angleRange, bullet, bullets, maxDistance, resPos, referPos, count, isPenetrate);
    DB_MAY(time, isMove, moveSpeed, isInertia, centerPoint);
    DB_MAY_MANY(interval);
}

void read(const Value& value, SpecialOf& field) {
    BulletSpecial& special = field.bullet.special;
    if (value.is(Value::Kind::list)) return db::read(value, special.units);
    Fields in(value, Value::Kind::record);
    readSettings(in, special);
    // This kind keeps its piercing fields flat beside the settings. They are read through the same
    // `in`, so that `finish` finds them taken; for another kind a `dis` here is refused as an
    // unknown field.
    if (field.bullet.type == BulletKind::chuantou) readFields(in, special.through.emplace());
    in.finish();
}

}  // namespace

DB_ROW(BulletRow) {
    DB_NEED(res);
    DB_MAY(type, speed, effectTime, quotiety, bulletType, hitSound, killId, stun, color, holder, name, desc, hp);
    DB_MAY_MANY(buff, effect);
    SpecialOf special{row};
    in.need("Special", special);
}

namespace {

/// A sprite may be written as a list of one.
struct OneText {
    std::string& text;
};

void read(const Value& value, OneText& field) {
    if (!value.is(Value::Kind::list)) return db::read(value, field.text);
    // Checked before `front`, which must not be called on an empty list.
    expectLength(value, 1);
    db::read(value.items.front(), field.text);
}

}  // namespace

DB_ROW(BulletRes) {
    OneText res{row.res};
    in.need("res", res);
    DB_MAY(collisionType, radius, width, height, offsetx, offsety, layeKind);
}

void loadBulletTables(const Loader& loader, Database& database) {
    loader.load("Bullets", database.bullets);
    loader.load("Bullet_Res", database.bulletRes);
}

}  // namespace ms::db
