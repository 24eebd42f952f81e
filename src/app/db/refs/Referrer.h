#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/db/Database.h"
#include "app/db/References.h"
#include "app/db/Table.h"

// The reference checks of each topic, with the helper that collects what they find.
namespace ms::db {

/// Checks the references of one row.
class Referrer {
public:
    Referrer(std::vector<BrokenReference>& found, std::string_view table, std::string row)
        : found_(found), table_(table), row_(std::move(row)) {}

    template <class... Args>
    bool expect(bool holds, std::string_view field, fmt::format_string<Args...> problem, Args&&... args) const {
        if (!holds) fail(field, fmt::format(problem, std::forward<Args>(args)...));
        return holds;
    }

    void fail(std::string_view field, std::string problem) const {
        found_.push_back({table_, row_, std::string(field), std::move(problem)});
    }

    /// The field names a row of the table.
    template <class Row, class Key, class Wanted>
    bool names(std::string_view field, const Wanted& key, const Table<Row, Key>& table) const {
        return expect(table.contains(key), field, "{} has no row {}", table.name(), key);
    }

    /// As `names`, for a code that may be empty.
    template <class Row>
    bool mayName(std::string_view field, std::string_view code, const Table<Row>& table) const {
        return code.empty() || names(field, code, table);
    }

    template <class Row, class Key>
    bool namesId(std::string_view field, int id, const Table<Row, Key>& table) const {
        return expect(table.findById(id) != nullptr, field, "{} has no row with id {}", table.name(), id);
    }

    /// A reward of an item names a row of its kind.
    bool namesReward(std::string_view field, const Reward& reward, const Database& database) const;
    /// A code of any item, equipment or material.
    bool namesItem(std::string_view field, std::string_view code, const Database& database) const;

private:
    std::vector<BrokenReference>& found_;
    std::string table_;
    std::string row_;
};

/// Hands out a `Referrer` for each row.
class References {
public:
    explicit References(const Database& database) : database(database) {}

    template <class Key>
    Referrer row(std::string_view table, const Key& key) {
        return {found_, table, fmt::to_string(key)};
    }

    std::vector<BrokenReference> found() && { return std::move(found_); }

    const Database& database;

private:
    std::vector<BrokenReference> found_;
};

void checkGeneralReferences(References& references);
/// Bullets, and the mothership that fires them.
void checkShotReferences(References& references);
void checkItemReferences(References& references);
void checkOfferReferences(References& references);
void checkTextReferences(References& references);
void checkMonsterReferences(References& references);
/// Stages, modes and the scripts and backgrounds they name.
void checkStageReferences(References& references);

}  // namespace ms::db
