#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace ms {

/// The fixed border of a nine-slice, in pixels.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// Where an image lies in a texture.
struct TextureRegion {
    unsigned texture = 0;
    /// In texture coordinates; y is the image's top edge.
    Rect uv;
};

/// What is known of a picture without decoding it. The renderer loads its pixels when it is first drawn.
struct Picture {
    std::string path;
    /// Where the pixels are; empty for a picture that is missing.
    std::string file;
    Size size;
    Insets insets;

    /// The renderer's note of where it keeps the pixels, good for as long as `generation` is its own.
    mutable TextureRegion region;
    mutable std::uint64_t generation = 0;
};

/// Premultiplied RGBA, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Nothing when the file is not a picture.
    static std::optional<Bitmap> load(const std::string& file);
    [[nodiscard]] bool savePng(const std::string& file) const;
};

}  // namespace ms
