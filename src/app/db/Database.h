#pragma once

#include <memory>
#include <vector>

#include "app/db/Table.h"

namespace ms {

class Files;

namespace db {

/// A table that is a single record.
template <class Row>
using Record = std::shared_ptr<const Row>;

struct DefenCoeff;

}  // namespace db

/// All game content, loaded once and then handed around as `const Database&`.
///
/// Rows are only declared here, so that a change to one topic rebuilds few files: include the header named above a
/// group to use its tables. Lists by level, star or class count from 1; read them with `nth`.
class Database {
public:
    /// Throws an `Error` that names the file and the place of the first fault.
    static Database load(const Files& files);

    Database();
    Database(const Database&);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // PlayerRows.h
    db::Record<db::DefenCoeff> defenCoeff;

    // Stages and enemies
};

}  // namespace ms
