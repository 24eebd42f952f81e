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
#include "app/db/ShipRows.h"
#include "app/db/ShopRows.h"
#include "app/db/SkillRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/db/TextRows.h"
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
    db::loadGunTables(loader, database);
    db::loadBulletTables(loader, database);
    db::loadShipTables(loader, database);
    db::loadItemTables(loader, database);
    db::loadShopTables(loader, database);
    db::loadPlayerTables(loader, database);
    db::loadMissionTables(loader, database);
    db::loadTextTables(loader, database);
    db::loadStageTables(loader, database);
    db::loadMonsterTables(loader, database);
    db::loadPathTables(loader, database);
    db::loadElementTables(loader, database);
    db::loadModeTables(loader, database);
    database.scripts = db::ScriptLibrary(files);
    return database;
}

const db::Item* Database::findItem(std::string_view code) const {
    if (const db::Equip* row = equip.find(code)) return row;
    return material.find(code);
}

const db::Item* Database::findItemById(int id) const {
    if (const db::Equip* row = equip.findById(id)) return row;
    return material.findById(id);
}

std::optional<Reward> Database::rewardOf(std::string_view item, int count) const {
    if (item == "gold") return Reward::gold(count);
    if (item == "diamond") return Reward::diamond(count);
    if (equip.contains(item)) return Reward::equipment(std::string(item), count);
    if (material.contains(item)) return Reward::material(std::string(item), count);
    return std::nullopt;
}

}  // namespace ms
