#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"

struct sqlite3;

namespace ms::server {

/// The server's SQLite file: JSON records by owner and name. One server at a time can have it open.
/// Every failure is thrown as an `Error`.
class Store {
public:
    struct Row {
        std::string owner;  ///< a player's id, or empty for what all players share
        std::string name;
        std::string json;
    };

    /// An empty folder name gives a store that lives in memory.
    explicit Store(const Path& folder);

    std::vector<Row> loadAll() const;
    /// All rows or none. Once this has returned they survive the process being killed.
    void save(const std::vector<Row>& rows);

private:
    void execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace ms::server
