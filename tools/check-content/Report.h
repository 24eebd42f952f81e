#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/Table.h"

namespace ms {
class Files;
}

namespace ms::check {

/// What the art build made, as its index lists it.
class Resources {
public:
    /// Throws when index.json is missing or malformed.
    static Resources load(const Files& files);

    /// A skeleton is named by its folder, with or without ".xml".
    bool contains(std::string_view path) const;

private:
    std::set<std::string, std::less<>> paths_;
};

struct Fault {
    std::string file;
    std::string row;
    std::string field;
    std::string problem;

    std::string text() const;
};

class Report;

/// Tests on the fields of one row. Each reports its failure and returns whether it passed.
class RowCheck {
public:
    RowCheck(Report& report, std::string file, std::string row);

    template <class... Args>
    bool expect(bool holds, std::string_view field, fmt::format_string<Args...> problem, Args&&... args) const {
        if (!holds) fail(field, fmt::format(problem, std::forward<Args>(args)...));
        return holds;
    }

    /// The field names a row of the table.
    template <class Row, class Key, class Wanted>
    bool names(std::string_view field, const Wanted& key, const db::Table<Row, Key>& table) const {
        return expect(table.contains(key), field, "{} has no row {}", table.name(), key);
    }

    /// As `names`, for a code that may be empty.
    template <class Row>
    bool mayName(std::string_view field, std::string_view code, const db::Table<Row>& table) const {
        return code.empty() || names(field, code, table);
    }

    template <class Row, class Key>
    bool namesId(std::string_view field, int id, const db::Table<Row, Key>& table) const {
        return expect(table.findById(id), field, "{} has no row with id {}", table.name(), id);
    }

    template <class List>
    bool length(std::string_view field, const List& list, std::size_t wanted) const {
        return expect(list.size() == wanted, field, "has {} entries instead of {}", list.size(), wanted);
    }

    template <class List>
    bool notEmpty(std::string_view field, const List& list) const {
        return expect(!list.empty(), field, "is empty");
    }

    /// The resource FOLDER + NAME + SUFFIX exists. An empty name stands for no resource, and passes.
    bool resource(std::string_view field, std::string_view folder, std::string_view name,
                  std::string_view suffix = {}) const;

    /// No other row has claimed this id among the ids of that kind, such as "item".
    bool uniqueId(std::string_view kind, int id, std::string_view field = "id") const;

    void fail(std::string_view field, std::string problem) const;
    const std::string& file() const { return file_; }

private:
    Report& report_;
    std::string file_;
    std::string row_;
};

/// Collects what is wrong with the content.
class Report {
public:
    explicit Report(const Resources& resources) : resources_(resources) {}

    /// `key` is the row's code, id or position.
    template <class Key>
    RowCheck row(std::string_view file, const Key& key) {
        return {*this, std::string(file), fmt::to_string(key)};
    }

    const std::vector<Fault>& faults() const { return faults_; }

private:
    friend class RowCheck;

    const Resources& resources_;
    std::vector<Fault> faults_;
    /// The row that holds each id, by the id's kind.
    std::map<std::pair<std::string, int>, std::string> idHolders_;
};

}  // namespace ms::check
