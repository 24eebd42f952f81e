/*
 * Converts between UTF-8 and code points, and handles number text, splitting and trimming.
 * Decoding never fails: each byte that cannot start a valid sequence becomes one replacement mark,
 * and reading resumes at the next byte. The character functions build on that, so they count and
 * cut code points, not bytes.
 */
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace ms {
namespace {

struct Decoded {
    char32_t character;
    std::size_t length;
};

// The text must not be empty.
Decoded decodeFirst(std::string_view text) {
    constexpr Decoded kInvalid{kReplacementMark, 1};
    // The smallest character that needs each length, indexed by length; a lower one is an overlong
    // form and is refused.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    // Either a continuation byte without a lead, or a lead for more than four bytes.
    if (lead < 0xC0 || lead >= 0xF8) return kInvalid;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (text.size() < length) return kInvalid;

    // Keeps the payload bits of the lead byte: for length 2 the mask is 0x1F, for length 4 it is
    // 0x07.
    char32_t character = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return kInvalid;
        character = character << 6 | (next & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallest[length] || character > 0x10FFFF || surrogate) return kInvalid;
    return {character, length};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Decoded decoded = decodeFirst(text);
        characters += decoded.character;
        text.remove_prefix(decoded.length);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // 0xE9 needs one trailing byte: the lead is 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        text += static_cast<char>(kLead[trailing] | character >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
        }
    }
    return text;
}

bool isValidUtf8(std::string_view text) {
    // An invalid byte comes back as an encoded replacement mark, so the result differs from the
    // input. A mark properly encoded in the text still passes.
    return encodeUtf8(decodeUtf8(text)) == text;
}

std::size_t characterCount(std::string_view text) {
    return decodeUtf8(text).size();
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    return encodeUtf8(decodeUtf8(text).substr(0, count));
}

std::string numberText(double value) {
    // The test for zero also turns -0 into "0".
    return value == 0 ? "0" : fmt::format("{:.14g}", value);
}

double roundTo14Digits(double value) {
    // 0.1 + 0.2 becomes exactly 0.3. Infinity and NaN do not parse back, so they return unchanged.
    return parseNumber(numberText(value)).value_or(value);
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole text must be a finite number: "12px", " 12" and "" all give nothing.
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Empty pieces are kept: "a,,b" gives three, and an empty text gives one empty piece.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

// The result views the caller's text, which must outlive it.
std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace ms
