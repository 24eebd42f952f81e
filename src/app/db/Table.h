#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Log.h"

namespace ms::db {

/// Rows found by their key, and walked in the order of their file. Rows with a numeric `id` are found by that too.
/// A table may be declared for a row type that is only forward-declared; using it needs the row's header.
template <class Row, class Key = std::string>
class Table {
public:
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    /// Null for an unknown key.
    const Row* find(KeyView key) const { return rowAt(byKey_, key); }
    const Row* findById(int id) const { return rowAt(byId_, id); }
    bool contains(KeyView key) const { return byKey_.contains(key); }

    /// For a key that other content names, and so must exist; throws when it does not.
    const Row& at(KeyView key) const {
        const Row* row = find(key);
        if (!row) throw Error("{} has no row {}", name_, key);
        return *row;
    }

    const Row& atId(int id) const {
        const Row* row = findById(id);
        if (!row) throw Error("{} has no row with id {}", name_, id);
        return *row;
    }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    /// The content file that the rows came from.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Adds a row, or replaces the one with that key.
    void put(Key key, Row row) {
        const auto [place, isNew] = byKey_.try_emplace(std::move(key), rows_.size());
        const std::size_t position = place->second;
        if (isNew) {
            rows_.push_back(std::move(row));
        } else {
            forgetId(position);
            rows_[position] = std::move(row);
        }
        if constexpr (hasId) byId_.try_emplace(rows_[position].id, position);
    }

    /// Takes in every row of another table; its rows win.
    void merge(const Table& other) {
        std::vector<const Key*> keys(other.size());
        for (const auto& [key, position] : other.byKey_) keys[position] = &key;
        for (std::size_t position = 0; position < keys.size(); ++position) put(*keys[position], other.rows_[position]);
    }

private:
    static constexpr bool hasId = requires { requires std::is_integral_v<decltype(Row::id)>; };

    // A replacing row may carry another id: the old id must stop finding it.
    void forgetId(std::size_t position) {
        if constexpr (hasId) {
            const auto found = byId_.find(rows_[position].id);
            if (found != byId_.end() && found->second == position) byId_.erase(found);
        }
    }

    template <class Index, class Wanted>
    const Row* rowAt(const Index& index, Wanted wanted) const {
        const auto found = index.find(wanted);
        return found == index.end() ? nullptr : &rows_[found->second];
    }

    std::string name_;
    std::vector<Row> rows_;
    std::map<Key, std::size_t, std::less<>> byKey_;
    std::map<int, std::size_t> byId_;
};

}  // namespace ms::db
