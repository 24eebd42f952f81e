#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string_view>

#include "engine/assets/Picture.h"

namespace ms {

class Files;

constexpr std::string_view kTextFont = "fonts/fzcyk.ttf";
constexpr std::string_view kCaptionFont = "fonts/caption.ttf";

struct GlyphKey {
    int font = 0;
    char32_t character = 0;
    int size = 0;
    /// Above 0: the character's shape grown by this much, to be drawn behind it.
    float outline = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphImage {
    Bitmap bitmap;
    /// In pixels from the pen; empty for a blank.
    Rect box;
};

/// Measures and rasterises characters; neither needs a window.
class Fonts {
public:
    struct Metrics {
        /// What will be drawn: a character that the font lacks comes from the text font, or is a replacement mark.
        int font;
        char32_t character;
        /// For a size of 1.
        double advance;
    };

    explicit Fonts(const Files& files);
    ~Fonts();

    /// Throws when the font cannot be opened. An empty path is the text font.
    int open(std::string_view path);
    const Metrics& measure(int font, char32_t character);
    GlyphImage rasterize(const GlyphKey& key);
    /// The characters asked for that no font has.
    const std::u32string& missing() const { return missing_; }

private:
    struct Face;

    Metrics lookUp(int font, char32_t character);

    const Files& files_;
    std::vector<std::unique_ptr<Face>> faces_;
    std::u32string missing_;
};

}  // namespace ms
