/*
 * Checks stages, chapters and game modes, along with the scripts and backgrounds they name.
 * `checkStageReferences` makes one `Scripts` and lends it to `checkStages` and then `checkModes`,
 * so both share its record of scripts already walked. A row that names a script gets the blame if
 * the script cannot be read; what is wrong inside the script is reported under the name of the
 * script and the number of the wave. Lookups by code or id go through the `Referrer` as in the
 * other topics.
 */
#include <algorithm>
#include <set>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/db/ShipRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/db/refs/Referrer.h"
#include "engine/base/OneBased.h"

namespace ms::db {
namespace {

/// Reads each script and background that a row names, and checks what its waves name, once however many rows name it.
class Scripts {
public:
    // Keeps references only, so the `References` and its database must outlive this object.
    explicit Scripts(References& references) : references_(references), database_(references.database) {}

    // A script that cannot be read is reported for each row that names it, as each of those rows
    // is broken. Faults within its waves are reported once, because they belong to the script and
    // not to the row.
    void named(const Referrer& owner, std::string_view field, const std::string& name) {
        try {
            // Loading comes before the insert: if it throws, the name is not marked as checked,
            // and the next row that names it tries again and gets its own finding.
            const StageScript& script = database_.script(name);
            if (checked_.insert(name).second) waves(name, script);
        } catch (const Error& error) {
            owner.fail(field, error.what());
        }
    }

    void background(const Referrer& owner, const std::string& map) const {
        try {
            // Called only to see whether it throws; the result is dropped. Backgrounds are not
            // remembered, so each row that names a bad one is reported.
            database_.background(map);
        } catch (const Error& error) {
            owner.fail("map", error.what());
        }
    }

    // Does not consult `checked_`, so each call walks the whole script. Waves are numbered from 1,
    // and `file` takes the place of the table name in the findings.
    void waves(const std::string& file, const StageScript& script) {
        for (int number = 0; const Wave& each : script) wave(references_.row(file, ++number), each);
    }

    void groups(const Referrer& row, const std::vector<MonsterGroup>& groups) const {
        for (int number = 0; const MonsterGroup& group : groups) {
            // The number starts at 1, so the first group is `monsterGroup[1]`, and `spawn` adds
            // the part, as in `monsterGroup[1].pathEnter`.
            spawn(row, fmt::format("monsterGroup[{}]", ++number), group.monster, group.route);
        }
    }

private:
    void wave(const Referrer& row, const Wave& wave) const {
        groups(row, wave.monsterGroup);
        for (int number = 0; const GuideLine& line : wave.guideGroup) {
            spawn(row, fmt::format("guideGroup[{}]", ++number), line.monster, line.route);
        }
        row.mayName("propCode", wave.propCode, database_.goodSkill);
        row.mayName("breakInto", wave.breakInto, database_.breakInto);
        // The debris code counts only when `debrisNum` is set; it is then required, so an empty
        // code is looked up too.
        if (wave.debrisNum) row.names("debrisCode", wave.debrisCode, database_.material);
        // A finding here appears under the field `map`, not `changeMap`, because `background`
        // fixes the field name.
        if (!wave.changeMap.empty()) background(row, wave.changeMap);
        for (const int card : wave.monsterHitCode) {
            // The cards are scanned by their `code`; reports about the cards themselves use their
            // position instead.
            const bool exists = std::ranges::count(database_.introduceNew, card, &Introduction::code) > 0;
            row.expect(exists, "monsterHitCode", "IntroduceNew has no card {}", card);
        }
    }

    // The monster is required, while each of the three paths may be empty.
    void spawn(const Referrer& row, const std::string& field, const std::string& code, const Route& route) const {
        row.names(field + ".monster", code, database_.monsters);
        row.mayName(field + ".pathEnter", route.pathEnter, database_.pathGroup);
        row.mayName(field + ".path", route.path, database_.pathGroup);
        row.mayName(field + ".pathRun", route.pathRun, database_.pathGroup);
    }

    References& references_;
    const Database& database_;
    // Names of scripts that were read and whose waves were handed to `waves`.
    std::set<std::string> checked_;
};

// Holds the checks that ordinary and activity stages share. `worldcode` serves twice, as the name
// of the script and as a key of `motherShipSkill`, so one bad value can give two findings under
// the same field.
void checkStageBase(const Database& database, const Referrer& row, Scripts& scripts, const StageBase& stage) {
    scripts.named(row, "worldcode", stage.worldcode);
    row.names("worldcode", stage.worldcode, database.motherShipSkill);
    row.mayName("sparta", stage.sparta, database.sparta);
    scripts.background(row, stage.map);
    if (stage.passId) row.namesId("passId", *stage.passId, database.taskInfo);
    for (const std::string& monster : stage.monsters) row.names("monsters", monster, database.monsters);
    for (const auto& chest : stage.drop) {
        for (const std::string& group : chest) row.names("drop", group, database.dropData);
    }
    for (const std::string& item : stage.willFall) row.namesItem("willFall", item, database);
}

void checkStarGoals(const Database& database, const Referrer& row, const Stage& stage) {
    // Each condition takes a number, even one that names no row, so the labels match the place in
    // the list: a bad goal in third place is `star3` whatever the first two are.
    for (int number = 0; const StarCondition& star : stage.stars) {
        const std::string field = fmt::format("star{}", ++number);
        // A condition holds one alternative at a time, and `get_if` gives null for the others.
        // Only the two kinds tested here are looked up; the rest pass.
        if (const auto* protect = std::get_if<star::ProtectGeneral>(&star)) {
            row.names(field, protect->resCode, database.gunsRes);
        }
        if (const auto* kills = std::get_if<star::GeneralKills>(&star)) {
            const bool described =
                std::ranges::count(database.starDescription, kills->generalType, &StarDescription::id);
            row.expect(described, field, "starDescription has no row with id {}", kills->generalType);
        }
    }
}

void checkChapters(References& references, std::string_view table, const std::vector<Chapter>& chapters) {
    const Database& database = references.database;
    for (int chapter = 0; const Chapter& pages : chapters) {
        // Counted before the pages are walked, so a chapter without pages still takes its number.
        // The third page of the second chapter is labelled `2.3`.
        ++chapter;
        for (int number = 0; const StageGroup& page : pages) {
            const Referrer row = references.row(table, fmt::format("{}.{}", chapter, ++number));
            for (const std::string& code : page.list) row.names("list", code, database.taskInfo);
            // The map row depends on the page number alone: page 3 of any chapter asks for `map3`,
            // so the chapters share these rows. The finding goes under `list`, like those of the
            // stage codes.
            row.names("list", fmt::format("map{}", number), database.selectTaskPos);
        }
    }
}

void checkStages(References& references, Scripts& scripts) {
    const Database& database = references.database;
    for (const Stage& stage : database.taskInfo) {
        const Referrer row = references.row(database.taskInfo.name(), stage.code);
        checkStageBase(database, row, scripts, stage);
        checkStarGoals(database, row, stage);
    }
    // Activity stages get the shared checks only; star goals are checked just for the stages of
    // `taskInfo`.
    for (const ActivityStage& stage : database.activity) {
        checkStageBase(database, references.row(database.activity.name(), stage.code), scripts, stage);
    }
    checkChapters(references, "TotalTask", database.tasks);
    checkChapters(references, "EliteTotalTask", database.eliteTasks);
    for (const ActivitySeries& series : database.sumActivity) {
        const Referrer row = references.row(database.sumActivity.name(), series.code);
        if (series.passId) row.namesId("passId", *series.passId, database.taskInfo);
        for (const auto& difficulty : series.activeGroup)
            row.names("activeGroup", difficulty.activity, database.activity);
    }
    // Cards are labelled by position from 1, and an empty `NPCcode` passes.
    for (int position = 0; const Introduction& card : database.introduceNew) {
        references.row("IntroduceNew", ++position).mayName("NPCcode", card.NPCcode, database.guns);
    }
}

void checkEndless(References& references, Scripts& scripts) {
    const Database& database = references.database;
    // The pointer may be null, in which case the settings and bands are skipped, but the waves are
    // still checked below.
    if (const Endless* endless = database.endless.get()) {
        const Referrer row = references.row("Endless", endless->name);
        scripts.background(row, endless->map);
        row.mayName("sparta", endless->sparta, database.sparta);
        for (int number = 0; const EndlessBand& band : endless->band) {
            const std::string field = fmt::format("band.no{}", ++number);
            for (const int wave : band.waves) {
                // Bands refer to waves by number, and a null result means that there is no such
                // wave. The field tells which band is at fault, such as `band.no2` for the second.
                row.expect(findNth(database.monsterWave, wave) != nullptr, field, "MonsterWave has no wave {}", wave);
            }
        }
    }
    // These waves come straight from the database and not from a named script, so they are passed
    // to `waves` directly, without the record of checked names.
    scripts.waves("MonsterWave", database.monsterWave);
}

void checkModes(References& references, Scripts& scripts) {
    const Database& database = references.database;
    checkEndless(references, scripts);
    for (const BreakIn& breakIn : database.breakInto) {
        // A break-in has monster groups but no waves, so it enters at `groups`, and its own row
        // takes the blame.
        scripts.groups(references.row(database.breakInto.name(), breakIn.code), breakIn.monsterGroup);
    }
    for (const Sparta& rush : database.sparta)
        scripts.background(references.row(database.sparta.name(), rush.code), rush.map);
    for (const ArenaEvent& event : database.arenaEvent) {
        const Referrer row = references.row("arenaEvent", event.eventID);
        // Uses the same record as the stages, so a script that a stage has already named is not
        // walked again.
        scripts.named(row, "wave", event.wave);
        row.names("propTask", event.propTask, database.motherShipSkill);
        for (const int group : event.weaknessGroup) row.names("weaknessGroup", group, database.weaknessGroup);
    }
    for (const Arena& arena : database.pvpArena) {
        const Referrer row = references.row(database.pvpArena.name(), arena.code);
        scripts.background(row, arena.map);
        for (const RankReward& reward : arena.rewardRanking3)
            row.namesId("rewardRanking3", reward.itemId, database.material);
    }
    for (const WeaknessGroup& group : database.weaknessGroup) {
        const Referrer row = references.row(database.weaknessGroup.name(), group.id);
        for (const WeakPoint& point : group.group) row.names("group", point.monster, database.monsters);
    }
    // Only the crusade checks may follow this return, since a database without a crusade skips
    // whatever comes after it.
    if (!database.crusade) return;
    for (int position = 0; const CrusadeStage& stage : database.crusade->crusade01) {
        const Referrer row = references.row("crusade", ++position);
        scripts.background(row, stage.map);
        row.names("propTask", stage.propTask, database.motherShipSkill);
        row.namesId("pieceReward", stage.pieceId, database.material);
        for (const std::string& group : stage.reward) row.names("reward", group, database.dropData);
    }
}

}  // namespace

void checkStageReferences(References& references) {
    // One object must serve both calls; with one each, a script named by a stage and an arena
    // event would have its faults reported twice.
    Scripts scripts(references);
    checkStages(references, scripts);
    checkModes(references, scripts);
}

}  // namespace ms::db
