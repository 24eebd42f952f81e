/*
 * Checks bullets, motherships, their stations and the remould rows. `checkShotReferences` walks
 * the four tables in turn and passes each row, with its own `Referrer`, to a helper. Bullets may
 * lead to further bullets, buffs, monsters and paths; ships lead to stations, and stations lead
 * back to bullets.
 */
#include "app/db/BulletRows.h"
#include "app/db/ElementRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/db/ShipRows.h"
#include "app/db/StageRows.h"
#include "app/db/refs/Referrer.h"

namespace ms::db {
namespace {

void checkBullet(const Database& database, const Referrer& row, const BulletRow& bullet) {
    row.names("res", bullet.res, database.bulletRes);
    row.mayName("holder", bullet.holder, database.holder);
    for (const auto& code : bullet.buff) row.names("buff", code, database.buff);
    // Only direct children are looked up. A child that exists is itself a row of `bullets` and
    // gets its turn in the loop of `checkShotReferences`, so no recursion is needed and bullets
    // that name each other cause no endless loop.
    for (const auto& code : bullet.children()) row.names("Special", code, database.bullets);
    for (const SummonedUnit& unit : bullet.special.units) {
        row.names("Special.monsterCode", unit.monsterCode, database.monsters);
        row.mayName("Special.pathGroup", unit.pathGroup, database.pathGroup);
    }
}

// The four slots are required: an empty code is looked up like any other instead of being passed
// over.
void checkShip(const Database& database, const Referrer& row, const MotherShip& ship) {
    row.names("equipMachinegun", ship.equipMachinegun, database.motherShipEquip);
    row.names("equipBattery", ship.equipBattery, database.motherShipEquip);
    row.names("equipCon", ship.equipCon, database.motherShipEquip);
    row.names("equipRepair", ship.equipRepair, database.motherShipEquip);
}

void checkStation(const Database& database, const Referrer& row, const MotherShipEquip& station) {
    for (const auto& code : station.gunBullet) row.names("gunBullet", code, database.bullets);
    for (const auto& code : station.shellBullet) row.names("shellBullet", code, database.bullets);
}

void checkRemould(const Database& database, const Referrer& row, const ShipRemould& remould) {
    // Skins are numbers that key `motherRes` directly, while the stages below are found by id.
    for (const auto& skins : remould.res) {
        for (const int skin : skins) row.names("res", skin, database.motherRes);
    }
    for (const int stageId : remould.passId) row.namesId("passId", stageId, database.taskInfo);
}

}  // namespace

void checkShotReferences(References& references) {
    const Database& database = references.database;
    for (const BulletRow& bullet : database.bullets)
        checkBullet(database, references.row("Bullets", bullet.code), bullet);
    for (const MotherShip& ship : database.motherShip)
        checkShip(database, references.row("MotherShip", ship.code), ship);
    for (const MotherShipEquip& station : database.motherShipEquip) {
        checkStation(database, references.row("MotherShipEquip", station.code), station);
    }
    for (const ShipRemould& remould : database.shipRemould) {
        // The part is turned into a number for the label, so a part with the value 2 reads `part
        // 2` in the report. Rows with the same part share a label.
        const auto part = fmt::format("part {}", static_cast<int>(remould.part));
        checkRemould(database, references.row("evolution", part), remould);
    }
}

}  // namespace ms::db
