#include "app/db/Database.h"

#include "app/db/PlayerRows.h"
#include "app/db/load/Loader.h"

namespace ms {

Database::Database() = default;
Database::Database(const Database&) = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Database Database::load(const Files& files) {
    const db::Loader loader(files);
    Database database;
    db::loadPlayerTables(loader, database);
    return database;
}

}  // namespace ms
