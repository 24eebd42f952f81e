#pragma once

#include <functional>
#include <map>
#include <set>
#include <type_traits>

#include "app/net/MessageBook.h"

// Any record as JSON, keyed by its field names. Reading is forgiving: a field that is missing or of another type
// keeps its default and an unknown one is passed over, so stored records outlive changes to their struct.

namespace ms {

/// Takes the first name off a record's `kFieldNames`.
std::string_view takeFieldName(std::string_view& names);

class JsonWriter {
public:
    std::string take() { return std::move(text_); }

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void write(T value) { text_ += std::to_string(static_cast<std::int64_t>(value)); }
    void write(bool value) { text_ += value ? "true" : "false"; }
    void write(double value);
    void write(const std::string& text);

    template <Record T>
    void write(const T& record) {
        text_ += '{';
        std::string_view names = T::kFieldNames;
        record.visitFields(
            [&](const auto&... fields) { (writeMember(std::string(takeFieldName(names)), fields), ...); });
        close('}');
    }

    template <class Key, class Value, class Less>
    void write(const std::map<Key, Value, Less>& map) {
        text_ += '{';
        for (const auto& [key, value] : map) {
            if constexpr (std::is_same_v<Key, std::string>) {
                writeMember(key, value);
            } else {
                writeMember(std::to_string(static_cast<std::int64_t>(key)), value);
            }
        }
        close('}');
    }

    /// A vector, an array or a set.
    template <class List>
    requires(!Record<List>) && requires(List list) { list.begin(); }
    void write(const List& list) {
        text_ += '[';
        for (const typename List::value_type& element : list) {
            write(element);
            text_ += ',';
        }
        close(']');
    }

    template <class T>
    void write(const std::optional<T>& value) {
        if (value) return write(*value);
        text_ += "null";
    }

private:
    void writeMember(const std::string& name, const auto& value) {
        write(name);
        text_ += ':';
        write(value);
        text_ += ',';
    }

    void close(char bracket);

    std::string text_;
};

/// One value of a parsed text; valid only during the call that hands it out.
class JsonReader {
public:
    /// False, without a call, when the text is not JSON.
    static bool parse(std::string_view text, const std::function<void(JsonReader)>& use);

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void read(T& value) const {
        if (const auto number = integer()) value = static_cast<T>(*number);
    }
    void read(double& value) const;
    void read(float& value) const;
    void read(std::string& text) const;

    template <Record T>
    void read(T& record) const {
        std::string_view names = T::kFieldNames;
        record.visitFields([&](auto&... fields) { (readMember(takeFieldName(names), fields), ...); });
    }

    template <class Key, class Value, class Less>
    void read(std::map<Key, Value, Less>& map) const {
        map.clear();
        for (const auto& [key, value] : members()) {
            if constexpr (std::is_same_v<Key, std::string>) {
                value.read(map[key]);
            } else {
                value.read(map[static_cast<Key>(std::strtoll(key.c_str(), nullptr, 10))]);
            }
        }
    }

    template <class T>
    void read(std::vector<T>& list) const {
        list.clear();
        for (const JsonReader& element : elements()) {
            T value{};
            element.read(value);
            list.push_back(std::move(value));
        }
    }

    template <class T, std::size_t N>
    void read(std::array<T, N>& list) const {
        const std::vector<JsonReader> found = elements();
        for (std::size_t i = 0; i < N && i < found.size(); ++i) {
            found[i].read(list[i]);
        }
    }

    template <class T, class Less>
    void read(std::set<T, Less>& set) const {
        std::vector<T> list;
        read(list);
        set = {list.begin(), list.end()};
    }

    /// A value of the wrong kind, as a damaged file may hold, is absent rather than zero.
    template <class T>
    void read(std::optional<T>& value) const {
        value.reset();
        if (!isNull() && canHold<T>()) read(value.emplace(T{}));
    }

private:
    explicit JsonReader(const void* node) : node_(node) {}

    void readMember(std::string_view name, auto& value) const {
        if (const auto found = member(name)) found->read(value);
    }

    bool isNull() const;
    bool isNumber() const;
    bool isText() const;

    template <class T>
    bool canHold() const {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return integer().has_value();
        if constexpr (std::is_floating_point_v<T>) return isNumber();
        if constexpr (std::is_same_v<T, std::string>) return isText();
        return true;
    }
    std::optional<std::int64_t> integer() const;
    std::optional<JsonReader> member(std::string_view name) const;
    std::vector<std::pair<std::string, JsonReader>> members() const;
    std::vector<JsonReader> elements() const;

    const void* node_;  ///< untyped, to keep the JSON library out of this header
};

template <Record T>
std::string toJson(const T& record) {
    JsonWriter writer;
    writer.write(record);
    return writer.take();
}

/// Nothing when the text is not JSON.
template <Record T>
std::optional<T> fromJson(std::string_view text) {
    T record{};
    if (!JsonReader::parse(text, [&](JsonReader root) { root.read(record); })) return std::nullopt;
    return record;
}

}  // namespace ms
