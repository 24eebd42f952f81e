/*
 * Holds monsters, their looks and their flight paths to the files they name and to the rules
 * between their lists. checkMonsters walks the merged tables, and fileOf finds the source table of
 * a row, so that a fault is reported under the file where the row can be mended. Looks come from a
 * single table and need no such search.
 */
#include <algorithm>

#include "app/db/BulletRows.h"
#include "app/db/ElementRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "check-content/Checks.h"

namespace ms::check {
namespace {

constexpr std::string_view kSounds = "music/sound/fight/";

/// The merged table does not say which file a row came from.
template <class Row>
const std::string& fileOf(const std::string& code, std::initializer_list<const db::Table<Row>*> lastMergedFirst) {
    // The result is dereferenced untested, so some table must hold the code. The callers see to it
    // by ending the list with the very table they are walking.
    return (*std::ranges::find_if(lastMergedFirst, [&](const auto* table) { return table->contains(code); }))->name();
}

void checkAttackSounds(const RowCheck& row, const db::AttackModule& attacks) {
    for (const db::AttackAnimation& animation : attacks.animation)
        row.resource("attackModule.animation.attackSound", kSounds, animation.attackSound);
}

void checkMonster(const Database& database, const RowCheck& row, const db::Monster& monster) {
    // Only a boss needs an icon. bossIcon() gives the whole path, hence the empty folder. The
    // lookup by resCode counts on the loader having refused unknown codes.
    if (monster.isBoss()) {
        row.resource("resCode", "", database.monsterRes.at(monster.resCode).bossIcon());
    }
    row.expect(monster.hp > 0, "hp", "must be above 0");
    row.resource("dieSound", kSounds, monster.dieSound);
    row.resource("flySound", kSounds, monster.flySound);
    checkAttackSounds(row, monster.attackModule);
}

void checkLook(const RowCheck& row, const db::MonsterRes& look) {
    const auto effects = [&](std::string_view field, const std::vector<std::string>& files) {
        for (const std::string& file : files) row.resource(field, "actor/monster/", file);
    };
    // Effects by level pair each file with a position: 3 files with 2 positions are reported. The
    // effects without levels have only their files checked.
    const auto levels = [&](std::string_view field, const db::EffectLevels& list) {
        effects(field, list.res);
        row.length(field, list.res, list.pos.size());
    };
    row.resource("res", "actor/", look.res);
    effects("blastEffect", look.blastEffect);
    effects("temperature.hTemper", look.fireExplode.res);
    effects("voltage.capExplode", look.capExplode.res);
    levels("temperature.lTemper", look.lTemper);
    levels("armorBreak", look.armorBreak);
    levels("rage", look.rage);
    levels("voltage", look.voltage);
}

void checkPathGroup(const RowCheck& row, const db::PathGroup& group) {
    // A heading group needs no paths at all. For the others this return also protects the call of
    // back() below, which is undefined on an empty list.
    if (group.type == db::PathType::heading || !row.notEmpty("paths", group.paths)) return;
    for (const db::Path& path : group.paths) row.notEmpty("paths.points", path.points);
    // Only the last path can lack a successor, so the others need no test. A group whose single
    // path has a zoom is reported.
    row.expect(!group.paths.back().zoom, "paths.enter", "an entrance needs a path after it, to grow along");
}

}  // namespace

void checkMonsters(const Database& database, Report& report) {
    for (const db::Monster& monster : database.monsters) {
        // The first table that holds the code wins: one found in both callMonster and monsters2 is
        // put down to callMonster. The order has to mirror the merge, the latest first, or faults
        // would name the wrong file.
        const std::string& file = fileOf(monster.code, {&database.monsterPvp, &database.callMonster,
                                                        &database.monsters3, &database.monsters2, &database.monsters});
        checkMonster(database, report.row(file, monster.code), monster);
    }
    for (const db::MonsterRes& look : database.monsterRes)
        checkLook(report.row(database.monsterRes.name(), look.code), look);
    for (const db::PathGroup& group : database.pathGroup) {
        // The same order as for the monsters, with the merged table last as the sure hit.
        const std::string& file = fileOf(group.code, {&database.pathGroupPvp, &database.callPathGroup,
                                                      &database.pathGroup3, &database.pathGroup2, &database.pathGroup});
        checkPathGroup(report.row(file, group.code), group);
    }
}

}  // namespace ms::check
