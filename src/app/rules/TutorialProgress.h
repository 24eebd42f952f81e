#pragma once

#include "app/db/Database.h"
#include "app/user/User.h"

// Which step of the tutorial is due.

namespace ms::PublicMethod {

/// The step of that code, or null.
const db::NewbieStep* findNewbieStep(const Database& database, int code);
/// The row of `User::newbie`, or null.
const db::NewbieStep* dueNewbieStep(const User& user, const Database& database);
/// Nothing at the end of the chain.
std::optional<int> stepAfter(const db::NewbieStep& step);
bool isStepOf(const db::NewbieStep& step, std::string_view sceneName);
/// Sets `newbie` from the saved progress.
void checkNewbie(User& user, const Database& database);
/// Passes over steps until one of the hub, or one whose stage is not cleared: only there can a new run pick it up.
void judgeNewbieComplete(User& user, const Database& database);
/// Whether the step names a campaign stage that has a star, or the first battle once that is done.
bool isMeetCondition(const User& user, const db::NewbieStep& step);

}  // namespace ms::PublicMethod
