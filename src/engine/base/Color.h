/*
 * Holds a colour in four 8-bit channels, opaque white by default, and blends two such colours
 * channel by channel, alpha included.
 */
#pragma once

#include <cstdint>

namespace ms {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        // The casts keep the low 8 bits: 0x123456 gives 0x12, 0x34 and 0x56.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    static constexpr Color white() { return {}; }
    static constexpr Color black(std::uint8_t alpha = 255) { return {0, 0, 0, alpha}; }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

/// The colour a share `t` (0 to 1) of the way from one to the other.
constexpr Color mix(Color from, Color to, double t) {
    // Adding 0.5 rounds, since the cast truncates: 200 to 100 at 0.25 is 175.5, so 175.
    const auto channel = [t](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * t + 0.5); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace ms
