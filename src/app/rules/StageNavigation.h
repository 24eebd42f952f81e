#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/db/Database.h"
#include "app/user/User.h"

// Stages by id and by code, their order in the chapters, and how far the player has come.

namespace ms {

enum class Difficulty { normal = 1, elite };

}  // namespace ms

namespace ms::PublicMethod {

std::optional<std::string> getTaskCode(const Database& database, int stageId);
std::optional<std::string> getAtiveTaskCode(const Database& database, int activityStageId);
/// The id of the activity series that holds the stage; it keys `User::openActivity`.
std::optional<int> getTaskId(const Database& database, std::string_view activityCode);
/// A won attempt of the activity stage, taken off its series' count as the server takes it off its own.
void useActivityAttempt(User& user, const Database& database, std::string_view activityCode);

/// Stops at the end of a chapter.
std::optional<int> getNextTaskID(const Database& database, int stageId);
/// Crosses into the chapter before.
std::optional<int> getPriorTaskID(const Database& database, int stageId);
/// The place, from 1, of the stage's group within its chapter.
std::optional<int> getInSmallClearance(const Database& database, int stageId);
/// The code of the n-th stage by id; the scripted first battle is number 0.
std::optional<std::string> getTaskNumToCode(const Database& database, int n);

/// Whether a campaign stage has a star, or the scripted first battle is done.
bool clearance(const User& user, int stageId);
bool eliteClearance(const User& user, int stageId);
/// Whether the player has cleared at least that many campaign stages.
bool passesStageGate(const User& user, std::optional<int> stageCount);
/// The part upgrade screen's stricter form: the n-th record by stage id must itself have a star.
bool passesPartUpgradeGate(const User& user, int stageCount);
int totalStars(const std::map<int, StageRecord>& records);

/// The chapter scan: makes the records of the stages that have opened, and sets `taskID` to the current stage.
void checkTask(User& user, const Database& database, Difficulty difficulty = Difficulty::normal);
/// A won stage on the player's own chapter record, ahead of the server's: a result no better than the record leaves
/// it as it is; else it takes the stars and counts the attempt, or for an elite stage swept again and again the
/// attempts that the energy pays for, up to the day's plays. Then the chapter scan. The first battle keeps no record.
void keepStageWin(User& user, const Database& database, const db::Stage& stage, std::array<bool, 3> stars,
                  bool repeatedSweep);
/// That of the current stage.
Difficulty currentDifficulty(const User& user, const Database& database);

}  // namespace ms::PublicMethod
