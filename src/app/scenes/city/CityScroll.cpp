#include "app/scenes/city/CityScroll.h"

namespace ms::city {
namespace {

/// Moves every layer by its share of `dx`, or clamps them all at the end that it would pass.
std::optional<LayerXs> shifted(const LayerXs& now, double dx) {
    if (dx == 0) return std::nullopt;
    const double near = now.near + dx;
    if (near >= 0) return LayerXs{};
    if (near <= kRightEnd.near) return kRightEnd;
    return LayerXs{now.far + dx * kFarShare, now.middle + dx * kMiddleShare, near};
}

}  // namespace

std::optional<LayerXs> dragged(const LayerXs& now, double dx) {
    return shifted(now, dx);
}

std::optional<LayerXs> flung(const LayerXs& now, double lastDx) {
    return shifted(now, kFlingFactor * lastDx);
}

}  // namespace ms::city
