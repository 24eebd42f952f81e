#pragma once

// How content values become typed rows. Only the loader's own files include this.
//
//     DB_ROW(Skill) {                  // from a record
//         DB_NEED(name, star);         // must be there
//         DB_MAY(icon, storage);       // keeps its default (or stays an empty optional) when absent or null
//     }
//     DB_TUPLE(Price) { ... }          // the same, from a list by position: [50, 200]
//     DB_ENUM(Seat, mainGeneral, repair)   // from a number between these two
//     DB_NAMES(Element, "fire", "ice")     // from a text; the names in the order of the enumerators 0, 1, ...
//
// A field that no declaration takes is a fault, so a misspelt name cannot pass for an absent one. For any other form,
// write `void read(const Value&, YourType&)` and throw `BadContent`.

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/db/Table.h"
#include "app/db/load/SharedFields.h"
#include "app/db/load/Value.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace ms::db {

void read(const Value& value, bool& flag);
void read(const Value& value, int& number);
void read(const Value& value, double& number);
void read(const Value& value, std::string& text);
/// From [x, y] or {"x", "y"}.
void read(const Value& value, Vec2& point);
/// From [width, height].
void read(const Value& value, Size& size);
/// From [r, g, b] or [r, g, b, a].
void read(const Value& value, Color& color);

/// The fields of one record, or the entries of one tuple, handed out as a row's declaration asks for them.
class Fields {
public:
    Fields(const Value& value, Value::Kind kind);

    template <class T>
    void need(std::string_view name, T& field) {
        if (!may(name, field)) missing(name);
    }

    /// True when the field was there. A trailing underscore is no part of the name.
    template <class T>
    bool may(std::string_view name, T& field) {
        const Value* value = take(name);
        if (!value) return false;
        try {
            read(*value, field);
        } catch (BadContent& fault) {
            fault.within(name);
            throw;
        }
        return true;
    }

    /// For a field whose form must be looked at first. Null when it is absent.
    const Value* take(std::string_view name);
    /// Allows fields that only label a row for its authors.
    void skip(std::initializer_list<std::string_view> names);
    /// Throws for a field that was not taken.
    void finish() const;

private:
    [[noreturn]] static void missing(std::string_view name);

    const Value& value_;
    std::vector<bool> taken_;
    std::size_t position_ = 0;
};

/// Calls `each(item, index)` for the items of a list or record, and adds the item's place to a fault.
template <class Each>
void forEachItem(const Value& value, Value::Kind kind, Each each) {
    const auto& items = value.expect(kind).items;
    for (std::size_t index = 0; index < items.size(); ++index) {
        try {
            each(items[index], index);
        } catch (BadContent& fault) {
            kind == Value::Kind::record ? fault.within(items[index].key) : fault.within(index);
            throw;
        }
    }
}

void readKey(const Value& item, std::string& key);
void readKey(const Value& item, int& key);
void expectLength(const Value& list, std::size_t length);
int readBetween(const Value& value, int first, int last);
int readName(const Value& value, std::initializer_list<std::string_view> names);

template <class T>
void read(const Value& value, std::optional<T>& field) {
    if (!value.is(Value::Kind::null)) read(value, field.emplace());
}

template <class T>
void read(const Value& value, std::shared_ptr<const T>& field) {
    auto record = std::make_shared<T>();
    read(value, *record);
    field = std::move(record);
}

template <class T>
void read(const Value& value, std::vector<T>& list) {
    list.clear();
    list.resize(value.items.size());
    forEachItem(value, Value::Kind::list, [&](const Value& item, std::size_t index) { read(item, list[index]); });
}

template <class T, std::size_t kLength>
void read(const Value& value, std::array<T, kLength>& list) {
    expectLength(value, kLength);
    forEachItem(value, Value::Kind::list, [&](const Value& item, std::size_t index) { read(item, list[index]); });
}

template <class Key, class T, class Order>
void read(const Value& value, std::map<Key, T, Order>& map) {
    forEachItem(value, Value::Kind::record, [&](const Value& item, std::size_t) {
        Key key{};
        readKey(item, key);
        read(item, map[key]);
    });
}

/// A row with a `code` or an `id` of its key's type receives the key there.
template <class Row, class Key>
void read(const Value& value, Table<Row, Key>& table) {
    forEachItem(value, Value::Kind::record, [&](const Value& item, std::size_t) {
        Key key{};
        readKey(item, key);
        if (table.contains(key)) throw BadContent("this key occurs twice");
        Row row{};
        if constexpr (requires { requires std::is_same_v<decltype(Row::code), Key>; }) row.code = key;
        if constexpr (requires { requires std::is_same_v<decltype(Row::id), Key>; }) row.id = key;
        read(item, row);
        table.put(std::move(key), std::move(row));
    });
}

/// Lets a list of one be written as its only entry: `in.may("buff", list)` with `OneOrMany list{row.buff}`.
template <class T>
struct OneOrMany {
    std::vector<T>& list;
};

template <class T>
OneOrMany(std::vector<T>&) -> OneOrMany<T>;

template <class T>
void read(const Value& value, OneOrMany<T>& field) {
    if (value.is(Value::Kind::list)) return read(value, field.list);
    read(value, field.list.emplace_back());
}

}  // namespace ms::db

#define DB_FIELDS_FROM(Type, kind)             \
    void readFields(Fields& in, Type& row);    \
    void read(const Value& value, Type& row) { \
        Fields in(value, Value::Kind::kind);   \
        readFields(in, row);                   \
        in.finish();                           \
    }                                          \
    void readFields(Fields& in, Type& row)

#define DB_ROW(Type) DB_FIELDS_FROM(Type, record)
#define DB_TUPLE(Type) DB_FIELDS_FROM(Type, list)

#define DB_ENUM(Type, first, last)                                                                                  \
    void read(const Value& value, Type& field) {                                                                    \
        field = static_cast<Type>(readBetween(value, static_cast<int>(Type::first), static_cast<int>(Type::last))); \
    }

/// An enum that keeps any whole number: the rules give the unknown ones their meaning.
#define DB_ENUM_OPEN(Type)                       \
    void read(const Value& value, Type& field) { \
        int number = 0;                          \
        read(value, number);                     \
        field = static_cast<Type>(number);       \
    }

#define DB_NAMES(Type, ...)                                        \
    void read(const Value& value, Type& field) {                   \
        field = static_cast<Type>(readName(value, {__VA_ARGS__})); \
    }

#define DB_NEED(...) DB_RESCAN(DB_EACH(DB_NEED_ONE, __VA_ARGS__)) static_assert(true)
#define DB_MAY(...) DB_RESCAN(DB_EACH(DB_MAY_ONE, __VA_ARGS__)) static_assert(true)
/// As DB_MAY, for lists that may be written as their only entry.
#define DB_MAY_MANY(...) DB_RESCAN(DB_EACH(DB_MANY_ONE, __VA_ARGS__)) static_assert(true)

#define DB_NEED_ONE(field) in.need(#field, row.field);
#define DB_MAY_ONE(field) in.may(#field, row.field);
#define DB_MANY_ONE(field)         \
    {                              \
        OneOrMany list{row.field}; \
        in.may(#field, list);      \
    }

// Applies a macro to each of up to 40 arguments: every rescan expands one more.
#define DB_EACH(apply, first, ...) apply(first) __VA_OPT__(DB_EACH_AGAIN DB_PARENTHESES(apply, __VA_ARGS__))
#define DB_EACH_AGAIN() DB_EACH
#define DB_PARENTHESES ()
#define DB_RESCAN(...) DB_RESCAN_13(DB_RESCAN_13(DB_RESCAN_13(__VA_ARGS__)))
#define DB_RESCAN_13(...) DB_RESCAN_4(DB_RESCAN_4(DB_RESCAN_4(__VA_ARGS__)))
#define DB_RESCAN_4(...) DB_RESCAN_1(DB_RESCAN_1(DB_RESCAN_1(__VA_ARGS__)))
#define DB_RESCAN_1(...) __VA_ARGS__
