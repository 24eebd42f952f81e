/*
 * Opens fonts, measures characters and turns them into white images whose alpha is the shape.
 * `open` gives the index that the other calls take, and `measure` follows a chain of substitutes
 * to name the font and character that `rasterize` should draw. Both share one face per font and
 * set its size before each use. Rasterising copies the library's surface into a wider margin,
 * grows it for an outline and trims the empty rows.
 */
#include "engine/assets/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace ms {
namespace {

constexpr int kMeasuringSize = 200;
constexpr char32_t kEmptyBox = U'□';

// A file in the search paths comes first, then a system font for the two named ones; another path
// goes to the library as it is.
Path fileOf(const Files& files, std::string_view path) {
    if (const auto found = files.find(path)) return *found;
    if (path == kTextFont) return "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
    if (path == kCaptionFont) return "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf";
    return path;
}

struct Coverage {
    int width;
    int height;
    std::vector<std::uint8_t> alpha;
};

// A 10 by 12 surface with margin 3 becomes 16 by 18, and its first pixel lands at 3 * 16 + 3 = 51.
// Alpha is the top byte of the library's ARGB pixels.
Coverage coverageOf(const SDL_Surface& surface, int margin) {
    Coverage coverage{surface.w + 2 * margin, surface.h + 2 * margin};
    coverage.alpha.resize(static_cast<std::size_t>(coverage.width) * coverage.height);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(surface.pixels) + y * surface.pitch / 4;
        for (int x = 0; x < surface.w; ++x) coverage.alpha[(y + margin) * coverage.width + x + margin] = row[x] >> 24;
    }
    return coverage;
}

/// Stamps a soft-edged disc on every covered pixel. The source's margin must hold the radius.
Coverage grown(const Coverage& source, double radius) {
    Coverage result = source;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // For radius 2, an offset of (2, 0) weighs 256 and keeps the full alpha, while (2, 1)
            // is 2.24 away and weighs 195.
            const int weight = static_cast<int>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
            const int shift = dy * source.width + dx;
            for (int i = 0; weight > 0 && i < std::ssize(source.alpha); ++i) {
                if (!source.alpha[i]) continue;
                std::uint8_t& target = result.alpha[i + shift];
                // The maximum, unlike a sum, keeps overlapping discs within a byte.
                target = std::max(target, static_cast<std::uint8_t>(source.alpha[i] * weight / 256));
            }
        }
    }
    return result;
}

/// `pen` is measured from the coverage's top left corner, downwards.
GlyphImage imageOf(const Coverage& coverage, Vec2 pen) {
    const auto& alpha = coverage.alpha;
    const auto first = std::ranges::find_if(alpha, std::identity{});
    if (first == alpha.end()) return {};
    const auto last = std::find_if(alpha.rbegin(), alpha.rend(), std::identity{}).base() - 1;
    // One empty row is kept above and below, which the margin provides; `bottom` is exclusive. At
    // width 16, pixels 51 and 230 lie in rows 3 and 14, so rows 2 to 15 are kept.
    const int top = static_cast<int>(first - alpha.begin()) / coverage.width - 1;
    const int bottom = static_cast<int>(last - alpha.begin()) / coverage.width + 2;

    // The box counts upwards from the pen: with the pen at 14 and `bottom` at 16, its lower edge
    // is at -2.
    GlyphImage image{{coverage.width, bottom - top},
                     {-pen.x, pen.y - bottom, 1.0 * coverage.width, 1.0 * bottom - top}};
    for (int i = top * coverage.width; i < bottom * coverage.width; ++i) {
        // Alpha in all four channels is premultiplied white.
        image.bitmap.pixels.insert(image.bitmap.pixels.end(), 4, alpha[i]);
    }
    return image;
}

}  // namespace

struct Fonts::Face {
    std::string path;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font;
    // Must match the size that `open` loads the font at, or `at` would skip a needed change.
    int size = kMeasuringSize;
    std::unordered_map<char32_t, Metrics> metrics;

    TTF_Font* at(int wanted) {
        if (wanted != size) TTF_SetFontSize(font.get(), size = wanted);
        return font.get();
    }
};

Fonts::Fonts(const Files& files) : files_(files) {
    if (TTF_Init() != 0) throw Error("cannot start the font library: {}", TTF_GetError());
}

Fonts::~Fonts() {
    // Members are destroyed after this body, but fonts must be closed before the library shuts
    // down.
    faces_.clear();
    TTF_Quit();
}

int Fonts::open(std::string_view path) {
    if (path.empty()) path = kTextFont;
    for (int font = 0; font < std::ssize(faces_); ++font) {
        if (faces_[font]->path == path) return font;
    }
    const Path file = fileOf(files_, path);
    TTF_Font* font = TTF_OpenFont(file.c_str(), kMeasuringSize);
    if (!font) throw Error("cannot open the font {}", file.string());
    // Unhinted shapes scale evenly, so an advance measured at one size serves for the others.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    faces_.push_back(std::make_unique<Face>(Face{std::string(path), {font, TTF_CloseFont}}));
    return static_cast<int>(faces_.size()) - 1;
}

const Fonts::Metrics& Fonts::measure(int font, char32_t character) {
    auto& known = faces_[font]->metrics;
    if (const auto found = known.find(character); found != known.end()) return found->second;
    // `lookUp` may open the text font and so grow `faces_`; `known` stays valid because each face
    // is held by pointer.
    const Metrics metrics = lookUp(font, character);
    return known[character] = metrics;
}

// Tries the given font, then the text font, then the replacement mark, the empty box and at last a
// space one em wide. An advance of 110 comes back as 0.55, which is 13.2 at size 24.
Fonts::Metrics Fonts::lookUp(int font, char32_t character) {
    TTF_Font* face = faces_[font]->at(kMeasuringSize);
    int advance = 0;
    if (TTF_GlyphIsProvided32(face, character)) {
        TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance);
        return {font, character, 1.0 * advance / kMeasuringSize};
    }
    if (const int textFont = open(kTextFont); font != textFont) return measure(textFont, character);
    if (character == kEmptyBox) return {font, U' ', 1};
    if (character == kReplacementMark) return measure(font, kEmptyBox);
    // Reached for the text font alone, whose results `measure` caches, so a character is noted
    // once.
    missing_ += character;
    return measure(font, kReplacementMark);
}

GlyphImage Fonts::rasterize(const GlyphKey& key) {
    TTF_Font* face = faces_[key.font]->at(key.size);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, key.character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, key.character, &left, nullptr, nullptr, &top, nullptr);

    // The pixel beyond the radius leaves `imageOf` its empty row even without an outline: 2.5
    // gives 4, and 0 gives 1.
    const int margin = static_cast<int>(std::ceil(key.outline)) + 1;
    const Coverage coverage = coverageOf(*surface, margin);
    // The library shifts a glyph that overhangs the line to the left or the top.
    const Vec2 pen{1.0 * margin - std::min(left, 0), 1.0 * margin + std::max(top, TTF_FontAscent(face))};
    return imageOf(key.outline > 0 ? grown(coverage, key.outline) : coverage, pen);
}

}  // namespace ms
