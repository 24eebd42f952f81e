/*
 * Turns an event into new mission counts and answers what the board asks about them. updateTask
 * runs through the open missions, picks those whose row has the event's code and lets
 * progressAfter work out the new count from the old one. The queries read the same counts against
 * the same rows, and a mission without a row never advances or completes.
 */
#include "app/rules/MissionProgress.h"

#include <algorithm>
#include <tuple>

#include "app/rules/Numbers.h"

namespace ms::PublicMethod {
namespace {

double shareDone(const db::Mission& row, const Mission& mission) {
    return row.taskNum && *row.taskNum > 0 ? mission.speed / static_cast<double>(*row.taskNum) : 0;
}

// Depending on the code, the count grows, keeps its best value or is replaced. A code that matches
// no case leaves it unchanged.
int progressAfter(int speed, const db::Mission& row, const TaskEvent& event) {
    using enum TaskCode;
    switch (static_cast<TaskCode>(row.type)) {
        case energyGiven:
        case stageWon:
        case activityWon:
        case spare5:
        case endlessRun:
        case synthesis:
        case generalLevelUp:
        case skillUpgrade:
        case equipAdvance:
        case partUpgrade:
        case duelFought:
        case arenaSettled:
        case mineHarvest:
        case energyBought:
        case goldBought:
        case generalGained:
        case spare120: return cappedSum(speed, 1);

        case eliteWon:
        case draw:
        case spare117: return cappedSum(speed, event.num);
        case itemsGained: return cappedSum(speed, event.equip);
        case starsGained: return cappedSum(speed, event.star);
        case recharged: return cappedSum(speed, event.diamond);

        case namedStageWon:
        // The comparison counts as 1 or 0, so an event for another stage adds nothing.
        case namedEliteWon: return cappedSum(speed, row.tableCode == event.taskCode);
        case bossDefeated: return cappedSum(speed, row.tableCode == event.boss);
        case generalOfStar:
        // A row without a typeNum equals no star, so it does not advance.
        case itemOfStar: return cappedSum(speed, row.typeNum == event.star);

        // Keeps the best single run: after 300 and then 200 the count is still 300.
        case endlessScore: return std::max(speed, event.score);
        case endlessWave: return std::max(speed, event.wave);
        // The number replaces the count instead of adding to it, and only for the ranking that the
        // row names.
        case endlessMedals: return row.typeNum == event.ranking ? event.num : speed;

        case controlLevel:
        case hullLevel:
        case missileLevel:
        case machineGunLevel:
        // The count is a mere flag: with a typeNum of 5, an event of level 5 or 6 sets it to 1,
        // and a lower one leaves it as it was.
        case repairLevel: return row.typeNum && *row.typeNum <= event.lv ? 1 : speed;
        // Unlike the part levels above, this needs the exact level.
        case playerLevel: return row.typeNum == event.lv ? 1 : speed;
    }
    return speed;
}

}  // namespace

void updateTask(User& user, const Database& database, TaskCode code, const TaskEvent& event) {
    for (Mission& mission : user.task_info) {
        const db::Mission* row = database.tasks2.find(mission.id);
        if (row && row->type == static_cast<int>(code)) mission.speed = progressAfter(mission.speed, *row, event);
    }
}

void updatePartTask(User& user, const Database& database, PartKind part, int level) {
    // The part's number picks the entry, so the order here must follow the values of PartKind. A
    // part beyond the list finds no code and changes nothing.
    constexpr std::array kByPart{TaskCode::hullLevel, TaskCode::machineGunLevel, TaskCode::repairLevel,
                                 TaskCode::controlLevel, TaskCode::missileLevel};
    const TaskCode* code = findNth(kByPart, static_cast<int>(part));
    if (code) updateTask(user, database, *code, {.lv = level});
}

bool isComplete(const Database& database, const Mission& mission) {
    const db::Mission* row = database.tasks2.find(mission.id);
    return row && row->isComplete(mission.speed);
}

// Returns copies, so changing them does not touch the player's record.
std::vector<Mission> missionsOf(const User& user, const Database& database, db::MissionClass missionClass) {
    std::vector<Mission> missions;
    for (const Mission& mission : user.task_info) {
        const db::Mission* row = database.tasks2.find(mission.id);
        if (row && row->missionClasses == missionClass) missions.push_back(mission);
    }
    return missions;
}

int judgeIsGetTask(const User& user, const Database& database) {
    int claimable = 0;
    for (const auto missionClass : {db::MissionClass::daily, db::MissionClass::story}) {
        for (const Mission& mission : missionsOf(user, database, missionClass))
            claimable += isComplete(database, mission);
    }
    return claimable;
}

// Removes the first entry with that id; an unknown id changes nothing.
void removeMission(User& user, int missionId) {
    const auto found = std::ranges::find(user.task_info, missionId, &Mission::id);
    if (found != user.task_info.end()) user.task_info.erase(found);
}

std::vector<Mission> sortedMissions(const Database& database, std::vector<Mission> missions) {
    const auto key = [&](const Mission& mission) {
        const db::Mission* row = database.tasks2.find(mission.id);
        const bool complete = row && row->isComplete(mission.speed);
        // Tuples sort ascending, so false for a complete mission comes first and the share is
        // negated: 3 of 4 gives -0.75 and stands before 1 of 2 with -0.5. Complete missions all
        // get 0.0, which leaves their order to the id.
        return std::tuple(!complete, complete || !row ? 0.0 : -shareDone(*row, mission), mission.id);
    };
    std::ranges::stable_sort(missions, {}, key);
    return missions;
}

}  // namespace ms::PublicMethod
