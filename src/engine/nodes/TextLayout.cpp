/*
 * Turns styled runs into placed glyphs in three passes: runs become one flat list of measured
 * glyphs, the list is cut into lines, and each glyph gets a pen position. The lines are spans into
 * the layout's own glyph vector, so nothing may be added to or removed from it while they are in
 * use. Heights count upwards from the bottom of the box, so lines are placed by moving down from
 * the top.
 */
#include "engine/nodes/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fonts.h"
#include "engine/base/Text.h"

namespace ms {
namespace {

using Glyph = TextLayout::Glyph;
using Line = std::span<Glyph>;

constexpr double kLineHeight = 1.25;
/// From the top of a line, in font sizes: where Chinese characters look centred.
constexpr double kBaseline = 0.98;

// Newlines stay in the list with no advance, so that a blank line still has a glyph to take its
// height from.
std::vector<Glyph> measure(const std::vector<TextRun>& runs, const TextStyle& style) {
    Fonts& fonts = engine().assets().fonts();
    const int styleFont = fonts.open(style.font);
    std::vector<Glyph> glyphs;
    for (const TextRun& run : runs) {
        const int font = run.font ? fonts.open(*run.font) : styleFont;
        const int size = run.size.value_or(style.size);
        Color color = run.color.value_or(style.color);
        // Both factors run to 255, so alpha 200 at opacity 128 gives 100.
        color.a = static_cast<std::uint8_t>(color.a * run.opacity / 255);
        for (const char32_t character : decodeUtf8(run.text)) {
            if (character == U'\n') {
                glyphs.push_back({font, character, size, color, 0});
                continue;
            }
            // Control characters are measured as a space, so a tab takes a space's width. The font
            // stored is the one the metrics name, which may differ from the one asked for.
            const Fonts::Metrics& metrics = fonts.measure(font, std::max(character, U' '));
            glyphs.push_back({metrics.font, metrics.character, size, color, metrics.advance * size});
        }
    }
    return glyphs;
}

/// Words and numbers stay whole, and punctuation stays with what it belongs to.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…～,.!?:;)%";
    constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
    // Only ASCII counts as part of a word, so a line may break between two Chinese characters but
    // not inside "abc" or "12".
    const auto inWord = [](char32_t character) { return character > U' ' && character < 0x80; };
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return !inWord(before) || !inWord(after);
}

/// How many glyphs go on the next line; at least one.
std::size_t lineLength(Line rest, double width) {
    constexpr double kSlack = 0.01;
    double used = 0;
    // 0 means no break found yet, since a break is only recorded from the second glyph on.
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].character == U'\n') return i + 1;
        if (i > 0 && mayBreakBetween(rest[i - 1].character, rest[i].character)) lastBreak = i;
        used += rest[i].advance;
        // A space may hang over the edge. At width 50 and 20 a glyph, "ab cd" overflows at c and
        // breaks before it, while "abcd" has no break and is cut after two glyphs.
        if (width > 0 && i > 0 && used > width + kSlack && rest[i].character != U' ') return lastBreak ? lastBreak : i;
    }
    return rest.size();
}

double widthOf(Line line) {
    double width = 0;
    for (const Glyph& glyph : line) width += glyph.advance;
    return width;
}

int sizeOf(Line line) {
    // The line must not be empty; `lineLength` sees to that by taking at least one glyph.
    return std::ranges::max(line, {}, &Glyph::size).size;
}

template <class Alignment>
double shareOf(Alignment alignment) {
    // Relies on the order of the enumerators: 0, 0.5 and 1 of the spare room.
    return static_cast<int>(alignment) / 2.0;
}

template <class Change>
TextStyle changed(TextStyle style, Change change) {
    change(style);
    return style;
}

}  // namespace

TextStyle TextStyle::sized(int points) const {
    return changed(*this, [&](TextStyle& style) { style.size = points; });
}

TextStyle TextStyle::colored(Color fill) const {
    return changed(*this, [&](TextStyle& style) { style.color = fill; });
}

TextStyle TextStyle::outlined(Color outline, double thickness) const {
    return changed(*this, [&](TextStyle& style) {
        style.outlineColor = outline;
        style.outlineSize = thickness;
    });
}

TextStyle TextStyle::aligned(Align horizontal, VAlign vertical) const {
    return changed(*this, [&](TextStyle& style) {
        style.align = horizontal;
        style.valign = vertical;
    });
}

TextStyle TextStyle::wrapped(double width, double height) const {
    return changed(*this, [&](TextStyle& style) { style.dimensions = {width, height}; });
}

TextLayout TextLayout::of(const std::vector<TextRun>& runs, const TextStyle& style) {
    TextLayout layout{measure(runs, style)};
    std::vector<Line> lines;
    // Empty text is still one line high: 30 at size 24.
    Size needed{0, layout.glyphs.empty() ? style.size * kLineHeight : 0};
    for (Line rest = layout.glyphs; !rest.empty(); rest = rest.subspan(lines.back().size())) {
        lines.push_back(rest.first(lineLength(rest, style.dimensions.width)));
        needed.width = std::max(needed.width, widthOf(lines.back()));
        needed.height += sizeOf(lines.back()) * kLineHeight;
    }
    layout.size = {style.dimensions.width > 0 ? style.dimensions.width : needed.width,
                   style.dimensions.height > 0 ? style.dimensions.height : needed.height};

    // With a box 100 high and text needing 60, centring starts the first line at 80.
    double top = layout.size.height - (layout.size.height - needed.height) * shareOf(style.valign);
    for (const Line line : lines) {
        Vec2 pen{(layout.size.width - widthOf(line)) * shareOf(style.align), top - sizeOf(line) * kBaseline};
        for (Glyph& glyph : line) {
            glyph.pen = pen;
            pen.x += glyph.advance;
        }
        top -= sizeOf(line) * kLineHeight;
    }
    return layout;
}

}  // namespace ms
