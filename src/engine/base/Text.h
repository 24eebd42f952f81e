#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ms {

constexpr char32_t kReplacementMark = 0xFFFD;

/// Each invalid byte becomes one replacement mark.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
bool isValidUtf8(std::string_view text);
std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);

/// A game number as players see it: 14 significant digits, no trailing zeros.
std::string numberText(double value);
/// Drops the binary noise beyond 14 significant digits, so that 7.000000000000001 rounds up to 7.
double roundTo14Digits(double value);
/// The whole text as a finite number, or nothing.
std::optional<double> parseNumber(std::string_view text);

std::vector<std::string> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);

}  // namespace ms
