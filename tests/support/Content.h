#pragma once

#include "app/db/Database.h"
#include "engine/base/Files.h"

namespace ms {

/// The real content, loaded once per test program. Copy it to change a row for one test.
inline const Database& testDatabase() {
    static const Database database = Database::load(Files(defaultResourceDir(), {}));
    return database;
}

}  // namespace ms
