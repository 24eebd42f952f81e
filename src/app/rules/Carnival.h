#pragma once

#include "app/db/Database.h"
#include "app/db/MissionRows.h"
#include "app/user/User.h"
#include "engine/base/Files.h"

// Between two lists from the server the client follows today's carnival tasks itself, so that the hub can mark its
// carnival button.

namespace ms::PublicMethod {

/// Builds today's task list from `User::carnivalTable`; does nothing for another day.
void disposeServerTask(User& user, const Database& database, int day);
/// The number of today's tasks that can be claimed.
int CarnivalIsGet(const User& user, const Database& database);

/// Brings the tasks of one type up to date and stores the claimable count. `wave` is for the endless type alone.
/// Does nothing until today's list has been built.
void updateCarnivalTask(User& user, const Database& database, const Files& files, db::CarnivalType type, int wave = 0);
/// Stores the claimable count under today, together with one that is left from another day.
void storeCarnivalCount(const User& user, const Database& database, const Files& files);
/// Notes a claimed task, in the record and in the stored count.
void noteCarnivalClaim(User& user, const Files& files, const std::string& code);

/// A task's progress where the record alone tells it; nothing for the types that count events.
std::optional<int> carnivalProgress(const User& user, const Database& database, const db::CarnivalTask& task);
/// Whether that much progress earns the task's reward.
bool isCarnivalTaskDone(const User& user, const db::CarnivalTask& task, int progress);

}  // namespace ms::PublicMethod
