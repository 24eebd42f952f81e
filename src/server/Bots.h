#pragma once

#include <vector>

#include "app/db/Database.h"
#include "app/user/User.h"

namespace ms::server {

/// The players who fill the rankings and friend lists, from the weakest up. They are the same at every start.
std::vector<User> makeBots(const Database& database);

}  // namespace ms::server
