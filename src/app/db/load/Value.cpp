/*
 * Parses JSON text into a tree of `Value`s and gives faults a readable place. The parser reports
 * each piece as an event, and `Builder` appends it to the innermost open list or record, kept on a
 * stack of pointers. `expect` then checks kinds as rows are read. A `BadContent` gathers its place
 * from the inside out while it passes through the callers.
 */
#include "app/db/load/Value.h"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>

namespace ms::db {
namespace {

using Kind = Value::Kind;

constexpr std::size_t kDeepestNesting = 32;

std::string_view describe(Kind kind) {
    constexpr std::array<std::string_view, 6> kNames{"null",   "true or false", "a number",
                                                     "a text", "a list",        "a record"};
    // The names stand in the order of the enumerators of `Kind`, so a new kind must be added at
    // the same position in both.
    return kNames.at(static_cast<std::size_t>(kind));
}

/// Builds values straight from the parser's events, which is several times faster than copying a document.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value root;

    bool null() override { return add(Kind::null); }
    bool boolean(bool flag) override { return add(Kind::flag, flag); }
    // Whole numbers become doubles, which are exact only up to 2 to the power of 53;
    // 9007199254740993 would turn into 9007199254740992.
    bool number_integer(number_integer_t number) override { return add(Kind::number, static_cast<double>(number)); }
    bool number_unsigned(number_unsigned_t number) override { return add(Kind::number, static_cast<double>(number)); }
    bool number_float(number_float_t number, const string_t&) override { return add(Kind::number, number); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Kind::record); }
    bool start_array(std::size_t) override { return open(Kind::list); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool string(string_t& text) override {
        next(Kind::text).text = text;
        return true;
    }

    bool key(string_t& key) override {
        // A key arrives before its value, so it waits here until `next` attaches it.
        key_ = key;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The message starts with the library's own number for the error, in brackets.
        const std::string_view message = error.what();
        throw BadContent(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    Value& next(Kind kind) {
        // Growing `items` may move the finished siblings, but never a value on the stack: an open
        // value gets no new sibling until it is closed.
        Value& value = open_.empty() ? root : open_.back()->items.emplace_back();
        value.kind = kind;
        if (!open_.empty() && open_.back()->is(Kind::record)) value.key = key_;
        return value;
    }

    bool add(Kind kind, double number = 0) {
        next(kind).number = number;
        return true;
    }

    bool open(Kind kind) {
        // 32 lists and records may be open at once, and the 33rd is refused. This also bounds the
        // recursion when a tree is destroyed.
        if (open_.size() == kDeepestNesting) throw BadContent("nested too deeply");
        // `next` runs before the push, so it still sees the parent on top and adds the new value
        // there.
        open_.push_back(&next(kind));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Value*> open_;
    std::string key_;
};

}  // namespace

Value Value::parse(std::string_view json) {
    Builder builder;
    // The result can be dropped because `parse_error` throws instead of returning false.
    nlohmann::json::sax_parse(json, &builder);
    return std::move(builder.root);
}

const Value& Value::expect(Kind wanted) const {
    if (kind != wanted) throw BadContent(fmt::format("expected {}, found {}", describe(wanted), describe(kind)));
    return *this;
}

void BadContent::within(std::string_view key) {
    prepend(std::string(key));
}

void BadContent::within(std::size_t index) {
    prepend(fmt::format("[{}]", index + 1));
}

void BadContent::prepend(const std::string& step) {
    // Steps arrive innermost first. "[3]" is followed by "atk", which gives "atk[3]", and then
    // "liubei" gives "liubei.atk[3]". No dot is put before a bracket or at the end.
    place_ = step + (place_.empty() || place_.starts_with('[') ? "" : ".") + place_;
}

}  // namespace ms::db
