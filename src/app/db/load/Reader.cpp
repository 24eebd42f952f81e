/*
 * Turns parsed values into typed ones and makes sure that nothing in the content goes unread.
 * `Fields` hands out the entries of a record by name or of a list by position, marks each as
 * taken, and at the end refuses those nobody asked for. The `read` overloads check the kind, and
 * where it matters the range, and throw `BadContent` on a fault.
 */
#include "app/db/load/Reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ms::db {

using Kind = Value::Kind;

namespace {

// Lets a member called `class_` stand for the field `class`, a word that C++ reserves. Just one
// underscore is removed.
std::string_view withoutUnderscore(std::string_view name) {
    return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}

BadContent faultAt(std::string_view name, std::string problem) {
    BadContent fault(std::move(problem));
    fault.within(name);
    return fault;
}

}  // namespace

Fields::Fields(const Value& value, Kind kind) : value_(value.expect(kind)), taken_(value.items.size()) {}

const Value* Fields::take(std::string_view name) {
    const auto& items = value_.items;
    // On a list the name plays no part and each call moves one place on. On a record the entry is
    // found by key, and an absent key gives the size, which the next check catches.
    const std::size_t index = value_.is(Kind::list)
                                  ? position_++
                                  : std::ranges::find(items, withoutUnderscore(name), &Value::key) - items.begin();
    if (index >= items.size()) return nullptr;
    taken_[index] = true;
    // A null is marked as taken but handed back as absent, so `finish` does not refuse it, and in
    // a list it still uses up its place.
    return items[index].is(Kind::null) ? nullptr : &items[index];
}

void Fields::skip(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) take(name);
}

void Fields::finish() const {
    for (std::size_t index = 0; index < taken_.size(); ++index) {
        if (taken_[index]) continue;
        if (value_.is(Kind::record)) throw faultAt(value_.items[index].key, "unknown field");
        // List entries are taken in order, so the first untaken index is also the number asked
        // for: two reads from a list of three give "at most 2 entries, found 3".
        throw BadContent(fmt::format("expected at most {} entries, found {}", index, taken_.size()));
    }
}

void Fields::missing(std::string_view name) {
    throw faultAt(withoutUnderscore(name), "missing");
}

void read(const Value& value, bool& flag) {
    // Switches are written as true and false, or as 1 and 0.
    flag = value.is(Kind::number) ? readBetween(value, 0, 1) : value.expect(Kind::flag).number != 0;
}

void read(const Value& value, int& number) {
    number = readBetween(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void read(const Value& value, double& number) {
    number = value.expect(Kind::number).number;
}

void read(const Value& value, std::string& text) {
    text = value.expect(Kind::text).text;
}

void read(const Value& value, Vec2& point) {
    Fields in(value, value.is(Kind::record) ? Kind::record : Kind::list);
    in.need("x", point.x);
    in.need("y", point.y);
    in.finish();
}

DB_TUPLE(Size) {
    DB_NEED(width, height);
}

void read(const Value& value, Color& color) {
    const std::array channels{&color.r, &color.g, &color.b, &color.a};
    // Four channels pass; otherwise the length must be 3, and `a` keeps the value it had.
    if (value.items.size() != channels.size()) expectLength(value, 3);
    forEachItem(value, Kind::list, [&](const Value& item, std::size_t index) {
        *channels[index] = static_cast<std::uint8_t>(readBetween(item, 0, 255));
    });
}

void readKey(const Value& item, std::string& key) {
    key = item.key;
}

void readKey(const Value& item, int& key) {
    const char* end = item.key.data() + item.key.size();
    const auto [stop, error] = std::from_chars(item.key.data(), end, key);
    // The whole key must be used up, so "12a" is refused, as are an empty key and a number too
    // large for an int.
    if (error != std::errc{} || stop != end) throw BadContent("expected a whole number as the key");
}

void expectLength(const Value& list, std::size_t length) {
    const std::size_t found = list.expect(Kind::list).items.size();
    if (found != length) throw BadContent(fmt::format("expected {} entries, found {}", length, found));
}

int readBetween(const Value& value, int first, int last) {
    const double number = value.expect(Kind::number).number;
    if (number != std::floor(number)) throw BadContent(fmt::format("expected a whole number, found {}", number));
    // Checked while the number is still a double, since casting one that is out of range to int is
    // undefined.
    if (number < first || number > last) {
        throw BadContent(fmt::format("expected {} to {}, found {}", first, last, number));
    }
    return static_cast<int>(number);
}

// Returns the word's place in the list, counted from 0, so the names have to stay in the order of
// the values they stand for.
int readName(const Value& value, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, value.expect(Kind::text).text);
    if (found == names.end()) throw BadContent(fmt::format("unknown keyword \"{}\"", value.text));
    return static_cast<int>(found - names.begin());
}

}  // namespace ms::db
