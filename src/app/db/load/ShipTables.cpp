/*
 * Declares how the mother ship's rows are read and loads their six tables into the database. In a
 * record, a member's name is also the key that is looked up. In a tuple the position decides, and
 * the name only tells a fault where it happened.
 */
#include "app/db/Database.h"
#include "app/db/ShipRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

DB_TUPLE(PartLevel) {
    DB_NEED(threshold, gate);
}

DB_ROW(LayeredArt) {
    DB_NEED(back, front, backPos, frontPos);
}

DB_ROW(ShipArt) {
    DB_MAY(body, lt, ltPos, gun, gunPos, head, headPos, mc, repair, p);
}

DB_ROW(SeatMount) {
    DB_NEED(bone, offset);
}

DB_TUPLE(SpartaClear) {
    DB_NEED(gold, task);
}

DB_ROW(MotherShip) {
    DB_NEED(type, equipMachinegun, equipBattery, equipCon, equipRepair, width, height, offsetx, offsety, bones, res);
    DB_NEED(shipHp, shipHpLv, spartaAttack, spartaSpeed, spartaLv, spartaMode);
    DB_MAY(hpRec, spartaClear);
}

DB_ROW(MotherShipEquip) {
    // `tpye` is spelt as the key is looked up, because the macro makes the key from the member's
    // name. After renaming the member alone, a record that holds `tpye` would be refused for a
    // field nobody took.
    DB_MAY(tpye, shipCon, conLvGold, hpRec, hpRecGold);
    DB_MAY(gunPower, gunCd, gunBullet, gunLvGold, gunPos, shellPower, shellCd, shellBullet, shellLvGold, shellPos);
}

DB_TUPLE(RemouldPrice) {
    // The order of the names is the form: [50, 2, 10] means 50 gold, 2 shards and 10 diamonds.
    DB_NEED(gold, shards, diamonds);
}

DB_ROW(ShipRemould) {
    DB_NEED(part, ship, name, res, icon, plus, price, passId, vipLv);
}

DB_TUPLE(ShipAttack) {
    DB_NEED(delay, damage, cooldown);
}

DB_TUPLE(ShipShield) {
    DB_NEED(duration, points, cooldown);
}

DB_ROW(MotherShipSkill) {
    DB_NEED(skillHurt, skillDefense, collide);
    DB_MAY(collideSpeed, returnSpeed);
}

DB_TUPLE(PickupEffect) {
    DB_NEED(value, seconds);
}

DB_ROW(GoodSkill) {
    DB_NEED(probability1, probability2);
    DB_MAY(propHurt, propDefense, powerUp);
}

void loadShipTables(const Loader& loader, Database& database) {
    loader.load("MotherShip", database.motherShip);
    loader.load("MotherShipEquip", database.motherShipEquip);
    loader.load("MotherRes", database.motherRes);
    loader.load("evolution", database.shipRemould);
    loader.load("MotherShipSkill", database.motherShipSkill);
    loader.load("MotherShipSkillProp", database.goodSkill);
}

}  // namespace ms::db
