/*
 * Keeps today's carnival tasks in step with what the player does, and stores how many can be
 * claimed. disposeServerTask has to run first: it builds `carnivalTask` from the day's groups and
 * the progress in `carnivalTable`, and until then updateCarnivalTask returns at once. After an
 * event the new progress goes into both the list and the table, then the claimable count is worked
 * out again and saved. A claim only adds its code to `carnivalCodes` and lowers the saved count.
 */
#include "app/rules/Carnival.h"

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/rules/LocalData.h"
#include "app/rules/Numbers.h"
#include "app/rules/StageNavigation.h"

namespace ms::PublicMethod {
namespace {

using Type = db::CarnivalType;

bool isStageTask(const db::CarnivalTask& task) {
    // For these two types the target names a stage and is no amount, so progress must not be
    // compared with it.
    return task.type == Type::stage || task.type == Type::eliteStage;
}

bool isStagePassed(const User& user, const db::CarnivalTask& task) {
    return task.type == Type::eliteStage ? eliteClearance(user, task.target()) : clearance(user, task.target());
}

bool isClaimed(const User& user, const std::string& code) {
    return std::ranges::count(user.carnivalCodes, code) > 0;
}

int highestGeneralLevel(const User& user) {
    int level = 0;
    for (const auto& [index, hero] : user.heros) level = std::max(level, hero.lv);
    return level;
}

int generalsOfLevel(const User& user, int level) {
    const auto reaches = [&](const auto& entry) { return entry.second.lv >= level; };
    return static_cast<int>(std::ranges::count_if(user.heros, reaches));
}

int generalsOfColor(const User& user, const Database& database, int color) {
    int count = 0;
    for (const auto& [index, hero] : user.heros) {
        const db::Gun* row = database.guns.find(hero.id);
        // The color is that of the general's present grade. A general without a row is not
        // counted.
        if (row && nearestNth(row->color, hero.gradeIndex).color >= color) ++count;
    }
    return count;
}

int itemsOfStar(const User& user, const Database& database, int star) {
    int count = 0;
    for (const EquipItem& item : user.gunEquip) {
        const db::Equip* row = database.equip.find(item.equipCode);
        if (row && row->star >= star) ++count;
    }
    return count;
}

int progressAfterEvent(const User& user, const Database& database, const db::CarnivalTask& task, int progress,
                       int wave) {
    // The best wave stands: after wave 12, a run to wave 9 leaves 12. Skill upgrades add one for
    // each call, and the remaining types are read afresh from the record. Where the record has no
    // figure, as for generalStars, the old progress stays.
    if (task.type == Type::endlessWave) return std::max(progress, wave);
    if (task.type == Type::skillUpgrades) return cappedSum(progress, 1);
    if (isStageTask(task) && !isStagePassed(user, task)) return progress;
    return carnivalProgress(user, database, task).value_or(progress);
}

/// The entry of today's table that the carnival screen shows for a task, or null.
CarnivalProgress* shownProgress(User& user, const std::string& code) {
    // The lookup uses find because indexing the map would add an empty day, and the callers take a
    // present day to mean that there is a table.
    const auto today = user.carnivalTable.find(user.carnivalDay);
    if (today == user.carnivalTable.end()) return nullptr;
    for (CarnivalGroup& group : today->second) {
        const auto entry = std::ranges::find(group.taskData, code, &CarnivalProgress::code);
        if (entry != group.taskData.end()) return &*entry;
    }
    return nullptr;
}

/// What the server counted; a stage task is passed or not, whatever else it sent.
int sentProgress(User& user, const db::CarnivalTask& row) {
    const CarnivalProgress* sent = shownProgress(user, row.code);
    if (!sent) return 0;
    // Anything but 1 counts as not passed, so a sent 3 becomes 0.
    if (isStageTask(row)) return sent->progress == 1 ? 1 : 0;
    return sent->progress;
}

}  // namespace

std::optional<int> carnivalProgress(const User& user, const Database& database, const db::CarnivalTask& task) {
    switch (task.type) {
        case Type::recharge: return user.rechargeDiamond;
        case Type::stage:
        case Type::eliteStage: return isStagePassed(user, task) ? 1 : 0;
        case Type::generalLevel: return highestGeneralLevel(user);
        case Type::arenaScore: return user.score;
        // The qualifier is the threshold and the progress a count: with qualifier 4 and target 3,
        // the task needs three items of 4 stars or more.
        case Type::equipment: return itemsOfStar(user, database, task.qualifier());
        case Type::generalClass: return generalsOfColor(user, database, task.qualifier());
        case Type::partLevel: return user.base()[nearestNth(kPartKinds, task.qualifier())].lv;
        case Type::stageStars: return totalStars(user.task);
        case Type::generalsAtLevel: return generalsOfLevel(user, task.qualifier());
        case Type::power: return user.power;
        case Type::playerLevel: return user.lv;
        // The record holds no figure for these, so the caller has to carry the progress on itself.
        case Type::generalStars:
        case Type::endlessWave:
        case Type::skillUpgrades: break;
    }
    return std::nullopt;
}

bool isCarnivalTaskDone(const User& user, const db::CarnivalTask& task, int progress) {
    // A stage task is judged by the clearance record, and its progress number is ignored.
    return isStageTask(task) ? isStagePassed(user, task) : progress >= task.target();
}

void disposeServerTask(User& user, const Database& database, int day) {
    if (day != user.carnivalDay) return;
    // The list is replaced before the day is looked up. A day without a row therefore leaves an
    // empty list, which still counts as built.
    auto& tasks = user.carnivalTask.emplace();
    const auto today = std::ranges::find(database.carnivalMain, day, &db::CarnivalDay::day);
    if (today == database.carnivalMain.end()) return;

    for (const auto& group : today->carnivalGroup) {
        for (const std::string& code : group) {
            const db::CarnivalTask* row = database.carnival.find(code);
            // Codes without a row stay out of the list, because the later `at(task.code)` lookups
            // expect one for each task.
            if (row) tasks.push_back({code, sentProgress(user, *row)});
        }
    }
}

int CarnivalIsGet(const User& user, const Database& database) {
    if (!user.carnivalTask || !user.carnivalTable.contains(user.carnivalDay)) return 0;
    const auto isClaimable = [&](const CarnivalProgress& task) {
        return !isClaimed(user, task.code) && isCarnivalTaskDone(user, database.carnival.at(task.code), task.progress);
    };
    return static_cast<int>(std::ranges::count_if(*user.carnivalTask, isClaimable));
}

void updateCarnivalTask(User& user, const Database& database, const Files& files, Type type, int wave) {
    if (!user.carnivalTask) return;
    // Without today's table there is nothing to show, and the tasks wait for the next list.
    if (user.carnivalTable.contains(user.carnivalDay)) {
        for (CarnivalProgress& task : *user.carnivalTask) {
            const db::CarnivalTask& row = database.carnival.at(task.code);
            // A claimed task keeps the progress it had.
            if (row.type != type || isClaimed(user, task.code)) continue;
            task.progress = progressAfterEvent(user, database, row, task.progress, wave);
            // The screen reads the table, not the task list, so the number is written there too.
            if (CarnivalProgress* shown = shownProgress(user, task.code)) shown->progress = task.progress;
        }
    }
    // This runs without today's table as well; CarnivalIsGet then gives 0.
    storeCarnivalCount(user, database, files);
}

void storeCarnivalCount(const User& user, const Database& database, const Files& files) {
    localData::CarnivalNum count{user.carnivalDay, CarnivalIsGet(user, database)};
    const auto stored = localData::load(files, user);
    // A count from another day is carried over: 2 stored under day 3 and 1 claimable on day 4 are
    // stored as 3 under day 4.
    if (stored && stored->day != count.day) count.num = cappedSum(count.num, stored->num);
    // An empty `stored` differs from any count, so the first one is saved, while an unchanged one
    // causes no write.
    if (stored != count) localData::save(files, user, count);
}

void noteCarnivalClaim(User& user, const Files& files, const std::string& code) {
    user.carnivalCodes.push_back(code);
    const auto stored = localData::load(files, user);
    // Only a count stored under today is lowered, say from 2 to 1. With none, or one from another
    // day, today starts at 0.
    const bool isToday = stored && stored->day == user.carnivalDay;
    // The count may go below 0: a claim of a reward the count never held still lowers it.
    localData::save(files, user, {user.carnivalDay, isToday ? cappedSum(stored->num, -1) : 0});
}

}  // namespace ms::PublicMethod
