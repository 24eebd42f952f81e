#pragma once

#include "app/user/User.h"

namespace ms {

struct Database;

/// The fixed player of the developer's test battle, as its content record gives him; no props and no story switch.
User testRecord(const Database& database);

}  // namespace ms
