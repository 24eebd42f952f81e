/*
 * Uploads pictures and glyphs when they are first needed and remembers where they landed. Small
 * bitmaps get a border and go on shelves in shared pages, while large ones get a texture of their
 * own. Each picture carries its region and the generation it was loaded in. Textures are not freed
 * singly: `clear` deletes them all and takes a new generation, so that every picture loads again
 * at its next use.
 */
#include "engine/render/TextureStore.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"

namespace ms {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLongestPacked = 1100;
constexpr int kLargestPackedArea = 640 * 640;
constexpr int kWhiteSide = 4;
// A page takes 2048 * 2048 * 4 bytes, or 16 MiB, so ten pages just fit.
constexpr std::size_t kBudgetBytes = std::size_t{160} << 20;

// The count is shared by all stores, so a region from an earlier store is never taken for a
// current one.
std::uint64_t nextGeneration() {
    static std::uint64_t last = 0;
    return ++last;
}

/// Repeats the outermost pixels once, so that filtering never reads a neighbour on the page.
Bitmap withBorder(const Bitmap& source) {
    Bitmap padded{source.width + 2, source.height + 2};
    const auto rowBytes = static_cast<std::size_t>(source.width) * 4;
    padded.pixels.resize((rowBytes + 8) * padded.height);
    for (int y = 0; y < padded.height; ++y) {
        // The clamp makes rows 0 and 1 both copy the first source row, and the last two rows the
        // last one. The source needs at least one pixel each way.
        const std::uint8_t* from = &source.pixels[std::clamp(y - 1, 0, source.height - 1) * rowBytes];
        std::uint8_t* to = &padded.pixels[y * (rowBytes + 8)];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, rowBytes);
        std::memcpy(to + 4 + rowBytes, from + rowBytes - 4, 4);
    }
    return padded;
}

}  // namespace

TextureStore::TextureStore() : generation_(nextGeneration()) {}

TextureStore::~TextureStore() {
    clear();
}

void TextureStore::load(const Picture& picture) {
    // Set before decoding, so a damaged file is not read and reported again at each draw.
    picture.generation = generation_;
    picture.region = {};
    if (picture.file.empty()) return;
    if (const auto bitmap = Bitmap::load(picture.file)) {
        picture.region = store(*bitmap);
    } else {
        engine().reportError("damaged picture: " + picture.path);
    }
}

void TextureStore::take(const Picture& picture, const Bitmap& pixels) {
    if (picture.generation == generation_) return;
    picture.generation = generation_;
    picture.region = store(pixels);
}

const TextureStore::Glyph& TextureStore::glyph(const GlyphKey& key) {
    // Glyphs without a picture, such as a space, are kept too, with texture 0, so they are
    // rasterized only once. Map entries stay in place when others are added, so the returned
    // reference holds until `clear`.
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) {
        const GlyphImage image = engine().assets().fonts().rasterize(key);
        if (!image.box.empty()) entry->second = {store(image.bitmap), image.box};
    }
    return entry->second;
}

TextureRegion TextureStore::white() {
    if (pages_.empty()) addPage();
    // The last texture used may be a large picture's own, which has no white square; the newest
    // page serves then.
    const bool onPage = std::ranges::find(pages_, lastUsed_, &Page::texture) != pages_.end();
    // The middle of the square, 2 texels in, where linear filtering reads white alone. The region
    // has no size, so all corners of a fill sample this point.
    constexpr double kMiddle = kWhiteSide / 2.0 / kPageSide;
    return {onPage ? lastUsed_ : pages_.back().texture, {kMiddle, kMiddle, 0, 0}};
}

TextureRegion TextureStore::store(const Bitmap& bitmap) {
    // Both limits count: 1000 x 400 is packed, but 700 x 600 exceeds the area and gets its own
    // texture.
    if (std::max(bitmap.width, bitmap.height) > kLongestPacked || bitmap.width * bitmap.height > kLargestPackedArea) {
        return {makeTexture(bitmap.width, bitmap.height, bitmap.pixels.data()), {0, 0, 1, 1}};
    }
    const Bitmap padded = withBorder(bitmap);
    for (auto page = pages_.rbegin(); page != pages_.rend(); ++page) {
        if (const auto region = pack(*page, padded)) return *region;
    }
    // A new page always has room: the longest side is 1102 with its border, which needs a shelf of
    // 1104 below the white square's 16.
    return *pack(addPage(), padded);
}

TextureStore::Page& TextureStore::addPage() {
    Page& page = pages_.emplace_back(Page{makeTexture(kPageSide, kPageSide, nullptr)});
    // Must be the first thing packed, because `white` expects the square at the page's origin.
    pack(page, {kWhiteSide, kWhiteSide, std::vector<std::uint8_t>(kWhiteSide * kWhiteSide * 4, 255)});
    return page;
}

std::optional<TextureRegion> TextureStore::pack(Page& page, const Bitmap& bitmap) {
    constexpr int kShelfStep = 16;
    // Rounds up to a multiple of 16, so 50 becomes 64. Such a bitmap may use shelves from 64 to 96
    // high, which lets similar heights share without wasting much.
    const int height = (bitmap.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(page.shelves, [&](const Shelf& candidate) {
        const bool snug = candidate.height >= height && candidate.height <= height * 3 / 2;
        return snug && candidate.used + bitmap.width <= kPageSide;
    });
    if (shelf == page.shelves.end()) {
        if (page.used + height > kPageSide) return std::nullopt;
        // Inserting may move the shelves, so the iterator is taken anew from the result.
        shelf = page.shelves.insert(shelf, {page.used, height, 0});
        page.used += height;
    }
    const int x = shelf->used;
    shelf->used += bitmap.width;
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, shelf->y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    constexpr double kTexel = 1.0 / kPageSide;
    // Leaves out the border: a bitmap 52 wide at x = 100 gets the 50 texels from 101.
    return TextureRegion{
        page.texture,
        {(x + 1) * kTexel, (shelf->y + 1) * kTexel, (bitmap.width - 2) * kTexel, (bitmap.height - 2) * kTexel}};
}

unsigned TextureStore::makeTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Without mipmaps the default filter would leave the texture incomplete. OpenGL ES 2.0 also
    // needs clamping for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures_.push_back(texture);
    bytes_ += static_cast<std::size_t>(width) * height * 4;
    return texture;
}

bool TextureStore::overBudget() const {
    return bytes_ > kBudgetBytes;
}

// Quads that use these textures must be drawn before this, and references from `glyph` end here.
void TextureStore::clear() {
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
    textures_.clear();
    pages_.clear();
    glyphs_.clear();
    bytes_ = 0;
    generation_ = nextGeneration();
}

}  // namespace ms
