/*
 * Builds the content database from the game's files and answers lookups across equipment and
 * materials. `load` has `readTables` fill every table and then checks the references between rows,
 * so a caller gets either a database whose references all resolve or an exception. `readTables` by
 * itself skips that check. The lookups try equipment first and fall back to materials.
 */
#include "app/db/Database.h"

#include "app/db/BulletRows.h"
#include "app/db/ElementRows.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/References.h"
#include "app/db/ShipRows.h"
#include "app/db/ShopRows.h"
#include "app/db/SkillRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/db/TestModeRows.h"
#include "app/db/TextRows.h"
#include "app/db/load/Loader.h"

namespace ms {
namespace {

/// Shown in full up to here, so that one broken row does not bury the others.
constexpr std::size_t kListedReferences = 20;

/// A reference to a row that is not there would otherwise fail only when a battle or a screen follows it.
void refuseBrokenReferences(const Database& database) {
    const std::vector<db::BrokenReference> broken = db::brokenReferences(database);
    if (broken.empty()) return;
    std::string lines;
    // With 23 broken references this lists 20 and the tail says "and 3 more"; with exactly 20
    // there is no tail. The headline count is always the full one.
    for (std::size_t index = 0; index < std::min(broken.size(), kListedReferences); ++index) {
        lines += "\n" + broken[index].text();
    }
    if (broken.size() > kListedReferences) lines += fmt::format("\n... and {} more", broken.size() - kListedReferences);
    throw Error("the content has {} broken references:{}", broken.size(), lines);
}

}  // namespace

// Defaulted here and not in the header, where the row types are only declared: creating, copying
// and destroying the tables needs the complete types included above.
Database::Database() = default;
Database::Database(const Database&) = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Database Database::load(const Files& files) {
    Database database = db::readTables(files);
    // Runs after all tables are read, since a row may refer to a table that is loaded later.
    refuseBrokenReferences(database);
    return database;
}

namespace db {

Database readTables(const Files& files) {
    const Loader loader(files);
    Database database;
    loadEquipTable(loader, database);
    // Built from the equipment table, which must therefore be loaded first. The object lives until
    // the function returns, and so spans all the loads below.
    const EquipmentCodes itemKinds(database.equip);
    loadGunTables(loader, database);
    loadBulletTables(loader, database);
    loadShipTables(loader, database);
    loadItemTables(loader, database);
    loadShopTables(loader, database);
    loadPlayerTables(loader, database);
    loadMissionTables(loader, database);
    loadTextTables(loader, database);
    loadStageTables(loader, database);
    loadMonsterTables(loader, database);
    loadPathTables(loader, database);
    loadElementTables(loader, database);
    loadModeTables(loader, database);
    database.scripts = ScriptLibrary(files);
    return database;
}

}  // namespace db

const db::Item* Database::findItem(std::string_view code) const {
    // A code found in both tables yields the equipment.
    if (const db::Equip* row = equip.find(code)) return row;
    return material.find(code);
}

const db::Item* Database::findItemById(int id) const {
    if (const db::Equip* row = equip.findById(id)) return row;
    return material.findById(id);
}

std::optional<Reward> Database::rewardOf(std::string_view item, int count) const {
    // The two currencies are matched by name before any table is consulted. The count is passed on
    // as given, without a check for zero or negative values.
    if (item == "gold") return Reward::gold(count);
    if (item == "diamond") return Reward::diamond(count);
    if (equip.contains(item)) return Reward::equipment(std::string(item), count);
    if (material.contains(item)) return Reward::material(std::string(item), count);
    return std::nullopt;
}

}  // namespace ms
