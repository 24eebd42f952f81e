#include "app/db/Database.h"
#include "app/db/PlayerRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

DB_ROW(DefenCoeff) {
    DB_NEED(hpCoeff, repairCoeff);
}

void loadPlayerTables(const Loader& loader, Database& database) {
    loader.load("defenCoeff", database.defenCoeff);
}

}  // namespace ms::db
