/*
 * Checks what each monster names: its resource, holder, weapons, companions, weak parts, auras,
 * and the bullets and monsters of its attacks. `checkMonsterReferences` walks the merged
 * `monsters` table, but labels each row with the table that `fileOf` picks. The label matters only
 * for the report; the lookups of monsters still go to the merged table.
 */
#include "app/db/BulletRows.h"
#include "app/db/ElementRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/db/refs/Referrer.h"

namespace ms::db {
namespace {

/// The merged table does not say which file a row came from.
template <class Row>
const std::string& fileOf(const std::string& code, std::initializer_list<const Table<Row>*> lastMergedFirst) {
    // The first hit wins, so the order of the list decides: a code in both `callMonster` and
    // `monsters2` is credited to `callMonster`, unless `monsterPvp` has it too.
    for (const Table<Row>* table : lastMergedFirst) {
        if (table->contains(code)) return table->name();
    }
    // No table has the code, so the last one gives the name. The list must not be empty, as its
    // last element is read.
    return (*std::rbegin(lastMergedFirst))->name();
}

void checkAttacks(const Database& database, const Referrer& row, const AttackModule& attacks) {
    for (const ShootAttack& attack : attacks.shoot) {
        if (attack.shot) row.names("attackModule.shoot.bullet", attack.shot->bullet, database.bullets);
        // An attack may have a shot, a call, both or neither, and `call` is dereferenced below. An
        // empty `callPath` is looked up like any other code, unlike the optional paths of the
        // modules.
        if (!attack.call) continue;
        row.names("attackModule.shoot.call", attack.call->call, database.monsters);
        row.names("attackModule.shoot.callPath", attack.call->callPath, database.pathGroup);
    }
}

void checkModules(const Database& database, const Referrer& row, const Monster& monster) {
    for (const Companion& companion : monster.groupModule) {
        row.names("groupModule.moduleCode", companion.moduleCode, database.monsters);
        row.mayName("groupModule.path", companion.path, database.pathGroup);
        row.mayName("groupModule.pathD", companion.pathD, database.pathGroup);
    }
    for (const WeakPart& part : monster.cancelModule) {
        row.names("cancelModule.cancelMonster", part.cancelMonster, database.monsters);
        row.mayName("cancelModule.cancelPath", part.cancelPath, database.pathGroup);
    }
    for (const Aura& aura : monster.buffModule) row.names("buffModule.buffCode", aura.buffCode, database.buff);
}

void checkMonster(const Database& database, const Referrer& row, const Monster& monster) {
    row.names("resCode", monster.resCode, database.monsterRes);
    row.mayName("holder", monster.holder, database.holder);
    // `bullet` and `weapons` are looked up among monsters, whereas the bullet of a shoot attack is
    // looked up in `bullets`.
    row.mayName("bullet", monster.bullet, database.monsters);
    for (const std::string& weapon : monster.weapons) row.names("weapons", weapon, database.monsters);
    checkAttacks(database, row, monster.attackModule);
    checkModules(database, row, monster);
}

}  // namespace

void checkMonsterReferences(References& references) {
    const Database& database = references.database;
    for (const Monster& monster : database.monsters) {
        const std::string& file = fileOf(monster.code, {&database.monsterPvp, &database.callMonster,
                                                        &database.monsters3, &database.monsters2, &database.monsters});
        checkMonster(database, references.row(file, monster.code), monster);
    }
}

}  // namespace ms::db
