/*
 * Holds each game mode's rows to their maps, rewards, wave scripts and numbering. checkModes makes
 * one ScriptChecks and passes it through the endless, break-in and arena event checks, while the
 * rush, the arena rows and the expedition need only the database and a row. The arena's order
 * matters: its events name their scripts first, and only then are the scripts that remain unnamed
 * dealt with. Rows without a code of their own are labelled by their place, counted from 1.
 */
#include <algorithm>

#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/ShipRows.h"
#include "check-content/Checks.h"
#include "check-content/ScriptChecks.h"
#include "engine/base/OneBased.h"

namespace ms::check {
namespace {

/// Weak points are numbered from here on.
constexpr int kFirstWeakPointNumber = 1001;
/// The rush clock counts seconds within a minute.
constexpr int kLongestRush = 59;
constexpr std::size_t kExpeditionStagesPerPage = 5;
constexpr std::string_view kArenaScripts = "arenaWave";

void checkEndless(const Database& database, Report& report, const ScriptChecks& scripts) {
    const db::Endless& endless = *database.endless;
    const RowCheck row = report.row("Endless", endless.name);
    checkBackground(database, row, endless.map);
    row.notEmpty("band", endless.band);
    // The counter rises before it is used, so the first band is reported as "band.no1".
    for (int number = 0; const db::EndlessBand& band : endless.band) {
        const std::string field = fmt::format("band.no{}", ++number);
        row.notEmpty(field, band.waves);
    }
    scripts.waves("MonsterWave", database.monsterWave);
}

void checkRush(const Database& database, const RowCheck& row, const db::Sparta& rush) {
    row.expect(rush.acceptCond > 0, "acceptCond", "must be above 0");
    // Both ends are allowed: 59 passes, 60 does not.
    row.expect(rush.taskTime >= 1 && rush.taskTime <= kLongestRush, "taskTime", "must be 1 to {}", kLongestRush);
    checkBackground(database, row, rush.map);
}

/// A live match names a unit by its number, and captured units outlive their wave.
void checkUnitNumbers(Report& report, const std::string& name, const db::StageScript& script) {
    for (int position = 0; const db::Wave& wave : script) {
        const RowCheck row = report.row(name, ++position);
        // The number is entered under the script's name, not the wave's, so it must be unique
        // through all waves of one script. Two scripts may use the same numbers.
        for (const db::MonsterGroup& group : wave.monsterGroup) {
            constexpr std::string_view kField = "monsterGroup.no";
            // The test for a missing number comes first, so the comparison never reads an empty
            // one. 1000 passes, 1001 is reported.
            if (!row.expect(group.no && *group.no < kFirstWeakPointNumber, kField, "must be given, and below {}",
                            kFirstWeakPointNumber)) {
                // The lines below read the number, so a group without a usable one must stop here.
                continue;
            }
            row.uniqueId("unit of " + name, *group.no, kField);
            // A group brings one unit for each position and repeat: 3 positions once, or 1
            // position twice, would put several units under one number.
            row.expect(group.pos.size() * group.rep.count <= 1, kField, "{} numbers several units", *group.no);
        }
    }
}

void checkArenaEvents(const Database& database, Report& report, ScriptChecks& scripts) {
    // An empty table has no event to hang the fault on, so it is reported on row 1.
    report.row("arenaEvent", 1).notEmpty("eventID", database.arenaEvent);
    for (const db::ArenaEvent& event : database.arenaEvent) {
        const RowCheck row = report.row("arenaEvent", event.eventID);
        row.uniqueId("arena event", event.eventID, "eventID");
        // Only an event with a weaknessTime needs groups to pick from.
        if (event.weaknessTime) row.notEmpty("weaknessGroup", event.weaknessGroup);
        // This also records the script as used, which is why `scripts` is not const here as it is
        // in checkEndless.
        scripts.named(row, "wave", event.wave);
    }
}

/// Those that no event names too, since a new event may name any of them. The sample without a number has groups
/// keyed by name, which carry no numbers.
void checkArenaUnitNumbers(const Database& database, Report& report) {
    for (const std::string& name : database.scripts.namesStarting(kArenaScripts)) {
        if (!isNumbered(name, kArenaScripts)) continue;
        // A script that cannot be read becomes a fault on its first row, and the loop goes on to
        // the next script. Faults found before the throw stay in the report.
        try {
            checkUnitNumbers(report, name, database.script(name));
        } catch (const Error& error) {
            report.row(name, 1).fail("monsterGroup", error.what());
        }
    }
}

void checkArena(const Database& database, Report& report) {
    for (const db::Arena& arena : database.pvpArena) {
        const RowCheck row = report.row(database.pvpArena.name(), arena.code);
        checkBackground(database, row, arena.map);
        // The three ranking lists are told apart in the report, and none of them may be empty.
        row.notEmpty("rewardRanking1", arena.rewardRanking1);
        row.notEmpty("rewardRanking2", arena.rewardRanking2);
        row.notEmpty("rewardRanking3", arena.rewardRanking3);
    }
    for (const db::WeaknessGroup& group : database.weaknessGroup) {
        const RowCheck row = report.row(database.weaknessGroup.name(), group.id);
        row.notEmpty("group", group.group);
    }
}

void checkExpedition(const Database& database, Report& report) {
    const auto& stages = database.crusade->crusade01;
    for (int position = 0; const db::CrusadeStage& stage : stages) {
        const RowCheck row = report.row("crusade", ++position);
        checkBackground(database, row, stage.map);
        row.resource("passModel", "data/army/build/", stage.passModel);
    }

    // The number of layouts sets the number of stages: 3 pages call for 15.
    const std::size_t pages = database.crusadePos.size();
    report.row("crusade", "crusade01").length("stages", stages, pages * kExpeditionStagesPerPage);
    for (std::size_t page = 1; page <= pages; ++page) {
        // The names are built from the count, so a gap shows: with map1, map2 and map4 the table
        // has 3 entries, and the missing map3 is reported.
        const std::string layout = fmt::format("map{}", page);
        const RowCheck row = report.row("crusadePos", layout);
        // Guards the lookup below: a layout that is not in the table is reported here and not
        // read.
        if (row.names("points", layout, database.crusadePos)) {
            row.length("points", database.crusadePos.at(layout), kExpeditionStagesPerPage);
        }
    }
}

}  // namespace

void checkModes(const Database& database, Report& report) {
    ScriptChecks scripts(database, report);
    checkEndless(database, report, scripts);
    for (const db::BreakIn& breakIn : database.breakInto)
        scripts.groups(report.row(database.breakInto.name(), breakIn.code), breakIn.monsterGroup);
    for (const db::Sparta& rush : database.sparta)
        checkRush(database, report.row(database.sparta.name(), rush.code), rush);
    checkArenaEvents(database, report, scripts);
    // Must follow checkArenaEvents, or scripts that an event does name would still count as
    // unnamed.
    scripts.unnamed(kArenaScripts);
    // Goes by the script names in the database, not by what the events named, so its place in this
    // order is free.
    checkArenaUnitNumbers(database, report);
    checkArena(database, report);
    checkExpedition(database, report);
}

}  // namespace ms::check
