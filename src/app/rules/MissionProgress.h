#pragma once

#include <string>
#include <vector>

#include "app/db/Database.h"
#include "app/db/MissionRows.h"
#include "app/user/User.h"

// Missions advance as the player does things. The server keeps the real count; the client runs the same rules, so
// that its board and badge are current without asking.

namespace ms {

/// What a mission counts, and the parameters that its rule reads.
enum class TaskCode {
    energyGiven = 1,
    stageWon = 2,
    eliteWon = 3,  ///< num
    activityWon = 4,
    spare5 = 5,
    endlessRun = 6,
    synthesis = 8,
    draw = 9,  ///< num
    generalLevelUp = 10,
    skillUpgrade = 11,
    equipAdvance = 12,
    partUpgrade = 13,
    duelFought = 14,
    arenaSettled = 15,
    mineHarvest = 16,
    energyBought = 17,
    goldBought = 18,
    namedStageWon = 51,  ///< taskCode
    namedEliteWon = 52,  ///< taskCode
    generalGained = 101,
    generalOfStar = 102,  ///< star
    itemsGained = 104,    ///< equip
    itemOfStar = 105,     ///< star
    endlessScore = 107,   ///< score
    endlessWave = 108,    ///< wave
    endlessMedals = 110,  ///< ranking, num
    controlLevel = 111,   ///< lv, like the next four
    hullLevel = 112,
    missileLevel = 113,
    machineGunLevel = 114,
    repairLevel = 115,
    starsGained = 116,  ///< star
    spare117 = 117,     ///< num
    spare120 = 120,
    bossDefeated = 122,  ///< boss
    playerLevel = 123,   ///< lv
    recharged = 201,     ///< diamond
};

struct TaskEvent {
    int num = 0;
    int star = 0;
    std::string taskCode;
    int equip = 0;
    int score = 0;
    int wave = 0;
    int ranking = 0;
    int lv = 0;
    std::string boss;
    int diamond = 0;
};

}  // namespace ms

namespace ms::PublicMethod {

/// Advances the open missions of that code: `updateTask(user, database, TaskCode::draw, {.num = 10})`.
void updateTask(User& user, const Database& database, TaskCode code, const TaskEvent& event = {});
/// Raises the level missions of a part; the Sparta part has none.
void updatePartTask(User& user, const Database& database, PartKind part, int level);

bool isComplete(const Database& database, const Mission& mission);
/// The open daily or story missions, in the order they were handed out.
std::vector<Mission> missionsOf(const User& user, const Database& database, db::MissionClass missionClass);
/// The number of daily and story missions that can be claimed.
int judgeIsGetTask(const User& user, const Database& database);
void removeMission(User& user, int missionId);
/// Claimable first, by id; then the furthest along, by id among equals. A mission without a target, or without a
/// row, counts as 0.
std::vector<Mission> sortedMissions(const Database& database, std::vector<Mission> missions);

}  // namespace ms::PublicMethod
