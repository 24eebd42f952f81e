#pragma once

#include <optional>
#include <string_view>

#include "app/db/Database.h"
#include "app/user/User.h"

// Two battles are played on a copy of the player's record with a lineup and a mothership that are not the player's.

namespace ms::PublicMethod {

/// The record for the scripted first battle.
User getInitialData(const User& user, const Database& database);
/// The record for trying out a general, such as "liubei"; nothing when that general has no trial.
std::optional<User> oldMother(const User& user, const Database& database, std::string_view general);

}  // namespace ms::PublicMethod
