#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace ms {

enum class Align { left, center, right };
enum class VAlign { top, center, bottom };

struct TextStyle {
    int size = 24;
    Color color;
    std::optional<Color> outlineColor;
    double outlineSize = 1;
    /// Empty for the text font.
    std::string font;
    Align align = Align::left;
    VAlign valign = VAlign::top;
    /// The text wraps at a width above 0. Where either is 0, the box takes the text's own measure.
    Size dimensions;

    // Copies with one thing changed: `style::body.sized(20).wrapped(400)`.
    TextStyle sized(int points) const;
    TextStyle colored(Color fill) const;
    TextStyle outlined(Color outline, double thickness = 2) const;
    TextStyle aligned(Align horizontal, VAlign vertical = VAlign::top) const;
    TextStyle wrapped(double width, double height = 0) const;
};

/// A stretch of text with a look of its own; what is absent comes from the style.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    std::optional<int> size;
    /// Multiplies the colour's own alpha.
    std::uint8_t opacity = 255;
    std::optional<std::string> font;
};

/// Characters broken into lines and placed in a box, from its lower left corner.
struct TextLayout {
    struct Glyph {
        int font;
        char32_t character;
        int size;
        Color color;
        double advance;
        Vec2 pen;
    };

    std::vector<Glyph> glyphs;
    Size size;

    static TextLayout of(const std::vector<TextRun>& runs, const TextStyle& style);
};

}  // namespace ms
