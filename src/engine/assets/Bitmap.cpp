/*
 * Decodes image files into tightly packed, premultiplied RGBA rows and writes such rows out as
 * PNG; owning pointers free the SDL surfaces on every way out.
 */
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/assets/Picture.h"

namespace ms {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // Adding 127 rounds to the nearest: colour 100 at alpha 130 gives 13127 / 255 = 51,
            // where plain division would give 50.
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + 127) / 255);
        }
    }
}

}  // namespace

std::optional<Bitmap> Bitmap::load(const std::string& file) {
    // The 1 has the library close the file, even when decoding fails.
    const Surface decoded(IMG_Load_RW(SDL_RWFromFile(file.c_str(), "rb"), 1), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Bitmap bitmap{rgba->w, rgba->h};
    const auto rowBytes = static_cast<std::size_t>(bitmap.width) * 4;
    bitmap.pixels.resize(rowBytes * bitmap.height);
    // Copied row by row because the surface's pitch may be longer than a row's pixels.
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        std::memcpy(&bitmap.pixels[row * rowBytes], static_cast<char*>(rgba->pixels) + row * rgba->pitch, rowBytes);
    }
    premultiply(bitmap.pixels);
    return bitmap;
}

bool Bitmap::savePng(const std::string& file) const {
    void* data = const_cast<std::uint8_t*>(pixels.data());
    // The surface borrows `pixels` without copying or freeing them, so it must not outlive the
    // bitmap.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace ms
