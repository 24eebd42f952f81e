/*
 * Converts between date texts and dates. Month and day are taken by position from the first four
 * characters left once the slashes are dropped, so both need their leading zeros, which
 * localText() writes.
 */
#include "app/scenes/signin/SignDate.h"

#include <fmt/format.h>
#include <charconv>

#include "engine/base/Date.h"

namespace ms {
namespace {

constexpr int kMonths = 12;
constexpr int kLongestMonth = 31;
constexpr int kThousand = 1000;

std::optional<int> twoDigits(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops without an error at the first character that is no digit, so "1a" yields 1;
    // comparing `end` rejects it.
    if (error != std::errc{} || end != digits.data() + digits.size()) return {};
    return value;
}

}  // namespace

std::optional<SignDate> SignDate::read(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c != '/') digits += c;
    }
    if (digits.size() < 4) return {};
    const auto month = twoDigits(std::string_view(digits).substr(0, 2));
    const auto day = twoDigits(std::string_view(digits).substr(2, 2));
    if (!month || !day || *month < 1 || *month > kMonths || *day < 1 || *day > kLongestMonth) return {};
    return SignDate{*month, *day};
}

std::string SignDate::localText(double seconds) {
    const Date date = Date::at(seconds);
    return fmt::format("{:02}/{:02}/{:02}", date.month, date.day, date.year % 100);
}

std::string shortAmount(int amount) {
    // Exactly 1000 stays "1000".
    if (amount <= kThousand) return std::to_string(amount);
    std::string text = fmt::format("{:.1f}", amount / static_cast<double>(kThousand));
    // Tested after rounding: 1960 becomes "2.0" and so "2k", while 1500 keeps its "1.5".
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text + "k";
}

}  // namespace ms
