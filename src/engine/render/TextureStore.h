#pragma once

#include <map>

#include "engine/assets/Fonts.h"
#include "engine/assets/Picture.h"

namespace ms {

/// Keeps pictures and glyphs on the GPU. Small ones are packed into shared pages so that they draw in one batch.
class TextureStore {
public:
    struct Glyph {
        TextureRegion region;
        /// In pixels from the pen.
        Rect box;
    };

    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// A picture that cannot be decoded is reported once and has texture 0.
    const TextureRegion& region(const Picture& picture) {
        if (picture.generation != generation_) load(picture);
        return picture.region;
    }
    /// Keeps pixels decoded elsewhere as the picture's, unless it is held already.
    void take(const Picture& picture, const Bitmap& pixels);
    const Glyph& glyph(const GlyphKey& key);
    /// A white spot, on the page last used, so that plain colour joins the batch in progress.
    TextureRegion white();
    void noteUse(unsigned texture) { lastUsed_ = texture; }

    bool overBudget() const;
    std::size_t textureCount() const { return textures_.size(); }
    std::size_t bytes() const { return bytes_; }
    void clear();

private:
    struct Shelf {
        int y, height, used;
    };
    struct Page {
        unsigned texture;
        std::vector<Shelf> shelves;
        int used = 0;
    };

    void load(const Picture& picture);
    TextureRegion store(const Bitmap& bitmap);
    Page& addPage();
    unsigned makeTexture(int width, int height, const void* pixels);
    static std::optional<TextureRegion> pack(Page& page, const Bitmap& bitmap);

    std::vector<unsigned> textures_;
    std::vector<Page> pages_;
    std::map<GlyphKey, Glyph> glyphs_;
    std::size_t bytes_ = 0;
    std::uint64_t generation_;
    unsigned lastUsed_ = 0;
};

}  // namespace ms
