/*
 * Checks that guns, gun storage, gun skills, talents and prepared battles name rows that exist.
 * `checkGeneralReferences` walks the tables and makes a `Referrer` for each row, which the helpers
 * use to test a field and record a failure. The results of the tests are ignored, so one bad code
 * does not stop the checks after it. The database is only read; the findings gather in the shared
 * `References`.
 */
#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/ShipRows.h"
#include "app/db/SkillRows.h"
#include "app/db/StageRows.h"
#include "app/db/refs/Referrer.h"

namespace ms::db {
namespace {

// `xskill` may be empty. `passId` and `pieces` are looked up only when set, and both by numeric id
// rather than by code. A code repeated in a list is looked up, and if need be reported, once per
// occurrence.
void checkGun(const Database& database, const Referrer& row, const Gun& gun) {
    row.names("resCode", gun.resCode, database.gunsRes);
    row.mayName("xskill", gun.xskill, database.gunsStorage);
    if (gun.passId) row.namesId("passId", *gun.passId, database.taskInfo);
    if (gun.pieces) row.namesId("pieces", gun.pieces->materialId, database.material);
    for (const auto& code : gun.bullet) row.names("bullet", code, database.bullets);
    for (const auto& tokens : gun.material) row.names("material", tokens.code, database.material);
    for (const auto& set : gun.equip) {
        for (const auto& code : set) row.names("equip", code, database.equip);
    }
    for (const auto& set : gun.advanced) {
        for (const auto& item : set) row.names("advanced", item.code, database.equip);
    }
}

void checkSkill(const Database& database, const Referrer& row, const GunSkill& skill) {
    for (const auto& shot : skill.chanceBullet) row.names("chanceBullet", shot.code, database.bullets);
    for (const auto& code : skill.replaceBullet) row.names("replaceBullet", code, database.bullets);
    for (const auto& code : skill.storage) row.names("storage", code, database.gunsStorage);
}

void checkPreparedBattles(References& references) {
    const Database& database = references.database;
    for (const GunTry& trial : database.gunsTry) {
        const Referrer row = references.row("gunsTry", trial.guns);
        // The guns table is keyed by text, so the two parts are joined: guns `a1` with star `3`
        // asks for row `a13`.
        row.names("guns", trial.guns + trial.star, database.guns);
        row.names("gunskillId", trial.gunskillId, database.gunSkill);
        row.names("motherCode", trial.motherCode, database.motherShip);
        // `contains` would search by the key of a stage, so the table is scanned for a matching
        // `worldcode` instead.
        const bool hasStage = std::ranges::count(database.taskInfo, trial.world, &Stage::worldcode) > 0;
        row.expect(hasStage, "world", "no stage plays {}", trial.world);
    }
    // Without an initial task the function ends here, so a check that does not depend on it must
    // go above this line.
    if (!database.initialTask) return;
    const InitialTask& first = *database.initialTask;
    const Referrer row = references.row("fristworld", 1);
    row.namesId("taskID", first.taskID, database.taskInfo);
    row.names("motherCode", first.motherCode, database.motherShip);
    for (const auto& code : first.gunCode) row.names("gunCode", code, database.guns);
    for (const int id : first.gunskillId) row.names("gunskillId", id, database.gunSkill);
}

}  // namespace

void checkGeneralReferences(References& references) {
    const Database& database = references.database;
    for (const Gun& gun : database.guns) checkGun(database, references.row("Guns", gun.code), gun);
    for (const GunStorage& charge : database.gunsStorage) {
        const Referrer row = references.row("GunsStorage", charge.code);
        for (const auto& code : charge.xskillBullet) row.names("xskillBullet", code, database.bullets);
    }
    for (const GunSkill& skill : database.gunSkill) checkSkill(database, references.row("gunSkill", skill.id), skill);
    for (const TalentRow& talent : database.talent) {
        if (talent.preTalent)
            references.row("talent", talent.code).namesId("preTalent", talent.preTalent->id, database.talent);
    }
    checkPreparedBattles(references);
}

}  // namespace ms::db
