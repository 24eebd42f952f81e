#pragma once

#include <optional>

// How far the city's three layers scroll. The near layer sets the pace; the far and middle ones follow at a
// twentieth and a half, which gives the depth.

namespace ms::city {

/// The x of each layer; 0 at the left end, negative to the right.
struct LayerXs {
    double far = 0;
    double middle = 0;
    double near = 0;

    bool operator==(const LayerXs&) const = default;
};

/// The right end. The far and middle ends are round numbers, not exactly the near end's share.
inline constexpr LayerXs kRightEnd{-31, -310, -625};
inline constexpr double kFarShare = 1.0 / 20;
inline constexpr double kMiddleShare = 1.0 / 2;
/// A fling carries on for this many times the last move of the finger.
inline constexpr double kFlingFactor = 6;
inline constexpr double kFlingSeconds = 2;

/// Where a move of the finger by `dx` puts the layers; nothing when it moves nothing.
std::optional<LayerXs> dragged(const LayerXs& now, double dx);
/// Where a fling after a last move of `lastDx` sends the layers; nothing when they stay.
std::optional<LayerXs> flung(const LayerXs& now, double lastDx);

}  // namespace ms::city
