#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace ms::db {

/// One value of a content file, on its way into a typed row. Records keep the order of their file.
struct Value {
    enum class Kind { null, flag, number, text, list, record };

    Kind kind = Kind::null;
    /// Also a flag, as 0 or 1.
    double number = 0;
    std::string text;
    /// The name under which the enclosing record holds this value.
    std::string key;
    /// The entries of a list or the fields of a record.
    std::vector<Value> items;

    /// Throws `BadContent`, with line and column, for text that is not JSON.
    static Value parse(std::string_view json);

    bool is(Kind wanted) const { return kind == wanted; }
    /// This value; throws `BadContent` when it is of another kind.
    const Value& expect(Kind wanted) const;
};

/// A fault in a content file. It learns its place step by step, as it passes out through the enclosing values.
class BadContent : public std::exception {
public:
    explicit BadContent(std::string problem) : problem_(std::move(problem)) {}

    void within(std::string_view key);
    /// Takes the index from 0; the place counts from 1, like levels and stars.
    void within(std::size_t index);

    /// Such as "liubei_101_1.atk[3]"; empty for the file as a whole.
    const std::string& place() const { return place_; }
    const char* what() const noexcept override { return problem_.c_str(); }

private:
    void prepend(const std::string& step);

    std::string problem_;
    std::string place_;
};

}  // namespace ms::db
