/*
 * Finds a stage's neighbours in the chapter tables, decides which stages and gates are open to a
 * player, and records wins. Lookups by position go through walkTo, which flattens a chapter table
 * into one list in play order. Progress lives in the user's two record maps, campaign and elite,
 * where a record means that the stage is open and its stars tell whether it is cleared.
 * keepStageWin changes a record first and then calls checkTask, whose scan reads the stars to open
 * further stages and to set user.taskID, the current stage.
 */
#include "app/rules/StageNavigation.h"

#include <algorithm>

#include "app/db/StageRows.h"

namespace ms::PublicMethod {
namespace {

/// A stage's place in a chapter table.
struct Place {
    std::size_t chapter = 0;
    std::size_t group = 0;
    // Points into the chapter table, so a Place must not outlive the database.
    const std::string* code = nullptr;
};

/// Every stage of the chapter table that holds one stage, in play order, and where that stage stands.
struct Walk {
    std::vector<Place> places;
    std::size_t position = 0;
};

std::optional<Walk> walkTo(const Database& database, int stageId) {
    const db::Stage* stage = database.taskInfo.findById(stageId);
    if (!stage) return std::nullopt;

    // Any type other than elite is looked for in the campaign table; a stage that is not listed
    // there gives no walk.
    const auto& chapters = stage->type == db::StageType::elite ? database.eliteTasks : database.tasks;
    std::vector<Place> places;
    for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        for (std::size_t group = 0; group < chapters[chapter].size(); ++group) {
            for (const std::string& code : chapters[chapter][group].list) places.push_back({chapter, group, &code});
        }
    }
    // The chapter tables list codes while callers hold ids, so the comparison goes through the
    // stage's row.
    const auto found = std::ranges::find_if(places, [&](const Place& place) { return *place.code == stage->code; });
    if (found == places.end()) return std::nullopt;
    // Taken before the move below, which leaves `places` empty.
    const std::size_t position = found - places.begin();
    return Walk{std::move(places), position};
}

std::optional<int> idAt(const Database& database, const Place& place) {
    const db::Stage* stage = database.taskInfo.find(*place.code);
    // A chapter table can name a code that has no row, and the neighbour is then reported as none.
    return stage ? std::optional(stage->id) : std::nullopt;
}

bool hasStar(const std::map<int, StageRecord>& records, int stageId) {
    const auto found = records.find(stageId);
    // An open stage has a record too, so finding one is not enough.
    return found != records.end() && found->second.cleared();
}

/// A record that exists keeps its counters and chests, even without a star.
void openStage(User& user, std::map<int, StageRecord>& records, int stageId) {
    records.try_emplace(stageId, StageRecord{.id = stageId});
    // Each call overwrites the current stage, so after an elite scan taskID is the last open stage
    // in table order.
    user.taskID = stageId;
}

/// The current stage is the first without a star, or the last cleared one when the player's level is too low.
void scanCampaign(User& user, const Database& database) {
    for (const db::Chapter& chapter : database.tasks) {
        for (const db::StageGroup& group : chapter) {
            for (const std::string& code : group.list) {
                const db::Stage* stage = database.taskInfo.find(code);
                // A code without a row ends its group only; the scan goes on with the next group.
                if (!stage) break;
                if (!hasStar(user.task, stage->id)) {
                    if (stage->playerLv <= user.lv) openStage(user, user.task, stage->id);
                    return;
                }
                // Moves along with each cleared stage, so an early return leaves it on the last
                // one. With A and B cleared and C needing level 20, a player at level 18 stays on
                // B.
                user.taskID = stage->id;
            }
        }
    }
}

/// Elite stages open by the campaign, not by each other, up to the end of the first chapter with a blocked one.
void scanElite(User& user, const Database& database) {
    for (const db::Chapter& chapter : database.eliteTasks) {
        bool blocked = false;
        for (const db::StageGroup& group : chapter) {
            for (const std::string& code : group.list) {
                const db::Stage* stage = database.taskInfo.find(code);
                if (!stage) break;
                // A stage without a passId never opens and counts as blocked.
                if (stage->passId && hasStar(user.task, *stage->passId) && stage->playerLv <= user.lv) {
                    openStage(user, user.eliteTask, stage->id);
                } else {
                    // The rest of the chapter is still scanned, since a later stage may depend on
                    // a campaign stage that is already cleared.
                    blocked = true;
                }
            }
        }
        if (blocked) return;
    }
}

}  // namespace

std::optional<std::string> getTaskCode(const Database& database, int stageId) {
    const db::Stage* stage = database.taskInfo.findById(stageId);
    return stage ? std::optional(stage->code) : std::nullopt;
}

std::optional<std::string> getAtiveTaskCode(const Database& database, int activityStageId) {
    const db::ActivityStage* stage = database.activity.findById(activityStageId);
    return stage ? std::optional(stage->code) : std::nullopt;
}

std::optional<int> getTaskId(const Database& database, std::string_view activityCode) {
    std::optional<int> id;
    for (const db::ActivitySeries& series : database.sumActivity) {
        for (const auto& difficulty : series.activeGroup) {
            // The id returned is the series', not the stage's. The loops do not stop at a match,
            // so the last series that lists the code wins.
            if (difficulty.activity == activityCode) id = series.id;
        }
    }
    return id;
}

void useActivityAttempt(User& user, const Database& database, std::string_view activityCode) {
    const std::optional<int> series = getTaskId(database, activityCode);
    if (!series) return;
    const auto left = user.openActivity.find(*series);
    // The count stops at 0, and a series without an entry in openActivity is left alone.
    if (left != user.openActivity.end() && left->second > 0) --left->second;
}

std::optional<int> getNextTaskID(const Database& database, int stageId) {
    const auto walk = walkTo(database, stageId);
    if (!walk || walk->position + 1 == walk->places.size()) return std::nullopt;
    const Place& next = walk->places[walk->position + 1];
    // The step forward ends at the chapter's last stage, whereas getPriorTaskID may step back into
    // the chapter before.
    return next.chapter == walk->places[walk->position].chapter ? idAt(database, next) : std::nullopt;
}

std::optional<int> getPriorTaskID(const Database& database, int stageId) {
    const auto walk = walkTo(database, stageId);
    if (!walk || walk->position == 0) return std::nullopt;
    return idAt(database, walk->places[walk->position - 1]);
}

std::optional<int> getInSmallClearance(const Database& database, int stageId) {
    const auto walk = walkTo(database, stageId);
    if (!walk) return std::nullopt;
    // Groups are numbered from 1 within their own chapter, so the number starts again in each
    // chapter.
    return static_cast<int>(walk->places[walk->position].group) + 1;
}

std::optional<std::string> getTaskNumToCode(const Database& database, int n) {
    std::vector<int> ids;
    for (const db::Stage& stage : database.taskInfo) ids.push_back(stage.id);
    if (n < 0 || n >= std::ssize(ids)) return std::nullopt;
    // `n` is a 0-based rank by id, whatever the table's order: ids {30, 10, 20} with n = 1 give
    // 20. Only that one position has to be in order, so a full sort is not needed.
    std::ranges::nth_element(ids, ids.begin() + n);
    return getTaskCode(database, ids[n]);
}

bool clearance(const User& user, int stageId) {
    // The first battle has a flag of its own on the user, since keepStageWin keeps no record for
    // it.
    return stageId == kFirstBattleStage ? user.initialTask : hasStar(user.task, stageId);
}

bool eliteClearance(const User& user, int stageId) {
    return hasStar(user.eliteTask, stageId);
}

bool passesStageGate(const User& user, std::optional<int> stageCount) {
    // With 12 records, a gate of 11 passes here, 12 depends on the last record below, and 13
    // fails. A count of 0 or less is no gate, so the map cannot be empty when its last record is
    // read.
    if (stageCount.value_or(0) <= 0 || *stageCount < std::ssize(user.task)) return true;
    // Only the last record can be a stage that is open but not yet cleared.
    return *stageCount == std::ssize(user.task) && user.task.rbegin()->second.cleared();
}

bool passesPartUpgradeGate(const User& user, int stageCount) {
    if (stageCount <= 0) return true;
    if (stageCount > std::ssize(user.task)) return false;
    // Asks the record at that place in id order, even when later ones exist: with 8 records, a
    // gate of 5 reads the fifth. The checks above keep the step within the map.
    return std::next(user.task.begin(), stageCount - 1)->second.cleared();
}

int totalStars(const std::map<int, StageRecord>& records) {
    int stars = 0;
    for (const auto& [id, record] : records) stars += record.starNum();
    return stars;
}

void checkTask(User& user, const Database& database, Difficulty difficulty) {
    // The starting point for a scan that opens nothing. If no elite stage is open, taskID stays on
    // this campaign stage and currentDifficulty reports normal.
    user.taskID = kFirstCampaignStage;
    if (difficulty == Difficulty::elite) {
        scanElite(user, database);
    } else {
        scanCampaign(user, database);
    }
}

namespace {

void keepOnRecord(StageRecord& record, const User& user, const db::Stage& stage, std::array<bool, 3> stars,
                  bool repeatedSweep) {
    // A win with fewer stars changes nothing, sweepCounts included; an equal number goes on and
    // replaces the stars.
    if (record.starNum() > static_cast<int>(std::ranges::count(stars, true))) return;
    record.star = stars;
    const int plays = stage.number.value_or(0);
    // The test of `consume` also guards the division below.
    if (stage.type == db::StageType::elite && repeatedSweep && stage.consume > 0) {
        const int paid = user.energy.count / stage.consume;
        // Adds the plays that the energy pays for, up to the stage's number. With 5 plays, 2 used
        // and a cost of 10, 35 energy pays for 3 and gives 5, while 25 pays for 2 and gives 4. The
        // energy is read as it stands at the call, so charging the user before or after changes
        // the result.
        record.sweepCounts = paid >= plays - record.sweepCounts ? plays : record.sweepCounts + paid;
    } else {
        ++record.sweepCounts;
    }
}

}  // namespace

void keepStageWin(User& user, const Database& database, const db::Stage& stage, std::array<bool, 3> stars,
                  bool repeatedSweep) {
    if (stage.type == db::StageType::firstBattle) return;
    const bool elite = stage.type == db::StageType::elite;
    auto& records = elite ? user.eliteTask : user.task;
    // Only a stage that a scan has opened has a record; a win on any other is not stored.
    if (const auto found = records.find(stage.id); found != records.end())
        keepOnRecord(found->second, user, stage, stars, repeatedSweep);
    // Has to follow the record's change, because the scan opens the next stage by the stars just
    // stored.
    checkTask(user, database, elite ? Difficulty::elite : Difficulty::normal);
}

Difficulty currentDifficulty(const User& user, const Database& database) {
    const db::Stage* stage = database.taskInfo.findById(user.taskID);
    // Derived from taskID alone, so it follows the last scan; an id without a row counts as
    // normal.
    return stage && stage->type == db::StageType::elite ? Difficulty::elite : Difficulty::normal;
}

}  // namespace ms::PublicMethod
