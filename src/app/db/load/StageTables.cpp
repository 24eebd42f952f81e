/*
 * Reads stages, their star conditions, activities and introductions, and loads their tables into
 * the database. A star condition is a list whose first entry picks the form of the rest, so it is
 * read entry by entry instead of by a fixed declaration. Ordinary and activity stages share one
 * helper for their common fields, and then each reads its own from the same `Fields`.
 */
#include <algorithm>

#include "app/db/Database.h"
#include "app/db/StageRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

namespace {

// Reads one needed value that has no member of its own to go to. In a tuple, each call moves on to
// the following entry, so the order of the calls must match the content.
template <class T>
T next(Fields& in, std::string_view name) {
    T value{};
    in.need(name, value);
    return value;
}

/// The entries after the first, which names the kind of condition.
StarCondition readCondition(Fields& in, int type) {
    switch (type) {
        case 1: {
            const int count = next<int>(in, "count");
            // [1, 1] asks for a single kill and becomes a plain pass, while [1, 20] becomes 20
            // kills.
            return count == 1 ? StarCondition{star::Pass{}} : star::Kills{count};
        }
        case 2: return star::ProtectFriends{next<int>(in, "losses")};
        // Marks the entry after the type as taken, since `finish` would otherwise refuse it.
        case 3: in.skip({"unused"}); return star::DefeatBoss{};
        case 4: return star::ProtectGeneral{next<std::string>(in, "general")};
        case 5: return star::Survive{next<double>(in, "seconds")};
        case 8: {
            // Without its time, a type 8 counts the kills of the general of type 8, like any other type.
            const int first = next<int>(in, "first");
            int last = 0;
            double seconds = 0;
            // [8, 2, 5, 60] is a clear in time with 2, 5 and 60 seconds, while [8, 2] falls
            // through to 2 kills for type 8. The order of the two reads matters, as entries are
            // taken by position.
            if (in.may("last", last) && in.may("seconds", seconds)) return star::ClearInTime{first, last, seconds};
            return star::GeneralKills{type, first};
        }
        case 9: in.skip({"unused"}); return star::RecommendedTeam{};
        case kKillByCold:
        case kKillByFire:
        case kKillByBomb: return star::ElementKills{type, next<int>(in, "count")};
        // Any type not listed above is kept as the type of general to count, so a new kind of
        // condition needs its own case or it is read as kills.
        default: return star::GeneralKills{type, next<int>(in, "count")};
    }
}

/// Content writes "nil" where an introduction has no picture or general.
void mayName(Fields& in, std::string_view field, std::string& name) {
    if (in.may(field, name) && name == "nil") name.clear();
}

/// Lines end at a line break or at "/n".
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // `find` gives the largest possible number when it finds nothing, so the text's own size
        // wins and the last line runs to the end.
        const std::size_t end = std::min({text.find('\n'), text.find("/n"), text.size()});
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        // Steps over one character for a real line break and two for "/n". "a/nb" gives "a" and
        // "b". A break at the very end adds no empty line, but two breaks in a row give one
        // between them.
        if (!text.empty()) text.remove_prefix(text.front() == '\n' ? 1 : 2);
    }
    return lines;
}

}  // namespace

DB_ENUM(StageType, campaign, firstBattle)

DB_TUPLE(StarCondition) {
    // The type is taken while the arguments are evaluated, so `readCondition` starts at the second
    // entry.
    row = readCondition(in, next<int>(in, "type"));
}

DB_TUPLE(StrengthBand) {
    DB_NEED(low, high);
    DB_MAY(factor);
}

DB_TUPLE(TimedChest) {
    DB_NEED(diamonds, seconds, wave);
}

DB_ROW(WinConditions) {
    DB_MAY(dead, kill);
}

// Works on the caller's `Fields`, so the final check counts these fields as taken too. The
// parameters must be named `in` and `row`, because the macros use those names.
static void readStageBase(Fields& in, StageBase& row) {
    DB_NEED(id, name, worldcode, drop, doubleDrop);
    DB_MAY(index, desc, passId, consume, map, sparta, getgold, fightingCap, monsterHp, monsterDam, monsters);
    DB_MAY(winConditions, gold, victoryPlayerExp, victoryGunsExp, losePlayerExp, loseGunsExp, willFall);
}

DB_ROW(Stage) {
    readStageBase(in, row);
    DB_NEED(type, playerLv);
    DB_MAY(taskpage, defenseCap, exp, number, fitGuns, limitDrop);
    // The three keys fill one array, which the macros cannot express because they expect a member
    // named like the key.
    in.need("star1", row.stars[0]);
    in.need("star2", row.stars[1]);
    in.need("star3", row.stars[2]);
}

DB_ROW(ActivityStage) {
    readStageBase(in, row);
    DB_NEED(star2, star3);
    DB_MAY(level, attack);
    // These keys are tolerated but not kept; without this line, a stage that has one would be
    // refused.
    in.skip({"star1", "capacity", "diamond", "power", "res", "startTime", "target"});
}

DB_TUPLE(ActivitySeries::Difficulty) {
    DB_NEED(label, activity);
}

DB_ROW(ActivitySeries) {
    DB_NEED(id, name, desc, icon, startTime, consume, number, time, activeGroup);
    DB_MAY(passId);
}

DB_ROW(StageGroup) {
    DB_NEED(name, star, list);
}

DB_ROW(StarDescription) {
    DB_NEED(id, des);
}

DB_ROW(Introduction) {
    DB_NEED(code, style, order, name, describe);
    DB_MAY(taskindex, delay);
    // Only type 1 marks an enemy; any other number gives false.
    row.isEnemy = next<int>(in, "type") == 1;
    row.character = splitLines(next<std::string>(in, "character"));
    mayName(in, "viewpic", row.viewpic);
    mayName(in, "NPCcode", row.NPCcode);
}

void loadStageTables(const Loader& loader, Database& database) {
    loader.load("TotalTask", database.tasks);
    loader.load("EliteTotalTask", database.eliteTasks);
    loader.load("Task", database.taskInfo);
    loader.load("activities", database.activity);
    loader.load("activeMain", database.sumActivity);
    loader.load("selectTaskPos", database.selectTaskPos);
    loader.load("starDescription", database.starDescription);
    loader.load("IntroduceNew", database.introduceNew);
}

}  // namespace ms::db
