#pragma once

#include <span>

#include "app/db/Database.h"
#include "app/user/User.h"

namespace ms::PublicMethod {

/// The gold an hour of these generals, before any talent or VIP bonus. An unknown general adds nothing.
int mineYield(const User& user, const Database& database, std::span<const int> heroIndices);

}  // namespace ms::PublicMethod
