#pragma once

#include <functional>
#include <string>

#include "app/db/load/Reader.h"

namespace ms {
class Database;
class Files;
}  // namespace ms

namespace ms::db {

/// Reads content files into tables. Any fault throws an `Error` that names the file and the place in it.
class Loader {
public:
    explicit Loader(const Files& files) : files_(files) {}

    /// Reads db/NAME.json.
    template <class T>
    void load(const std::string& name, T& table) const {
        if constexpr (requires { table.setName(name); }) table.setName(name);
        loadFile("db/" + name + ".json", table);
    }

    /// Reads db/NAME.json into `part`, and lets its rows replace those of `whole`.
    template <class T>
    void loadInto(T& whole, const std::string& name, T& part) const {
        load(name, part);
        whole.merge(part);
    }

    /// Reads any resource path.
    template <class T>
    void loadFile(const std::string& path, T& target) const {
        parse(path, [&](const Value& value) { read(value, target); });
    }

private:
    void parse(const std::string& path, const std::function<void(const Value&)>& use) const;

    const Files& files_;
};

/// Every table, as `Database::load` reads them before it checks their references to each other.
Database readTables(const Files& files);

// One per topic, each in a file of this folder beside the declarations of its rows' fields.
void loadGunTables(const Loader& loader, Database& database);
void loadBulletTables(const Loader& loader, Database& database);
void loadShipTables(const Loader& loader, Database& database);
/// Before anything that gives items, which learn their kind from it.
void loadEquipTable(const Loader& loader, Database& database);
void loadItemTables(const Loader& loader, Database& database);
void loadShopTables(const Loader& loader, Database& database);
void loadPlayerTables(const Loader& loader, Database& database);
void loadMissionTables(const Loader& loader, Database& database);
void loadTextTables(const Loader& loader, Database& database);
void loadStageTables(const Loader& loader, Database& database);
void loadMonsterTables(const Loader& loader, Database& database);
void loadPathTables(const Loader& loader, Database& database);
void loadElementTables(const Loader& loader, Database& database);
void loadModeTables(const Loader& loader, Database& database);

}  // namespace ms::db
