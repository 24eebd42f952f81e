#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/rules/FunctionGates.h"
#include "app/scenes/city/CityScroll.h"
#include "engine/base/Geometry.h"

// The places in the city that a tap opens, and where they lie.

namespace ms::city {

enum class Layer { far, middle, near, screen };

enum class Site {
    goldMine,
    expedition,
    endless,
    generals,
    team,
    campaign,
    mothership,
    summoning,
    intensify,
    synthesis,
    exchangeShop,
    legion,
    arena,
    head,
};

/// A rectangle in design pixels whose edges count as inside; x in its layer's own coordinates.
struct Area {
    double left, right, bottom, top;

    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    }
    constexpr Area shifted(double dx) const { return {left + dx, right + dx, bottom, top}; }
    constexpr Vec2 center() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

struct Building {
    Site site;
    /// The node of the city, or of its layer; empty for the head, which is part of the player panel.
    std::string_view node;
    Layer layer;
    Area area;
    std::optional<Feature> gate;
    /// A key of the city's sound group; empty for silence.
    std::string_view sound;
    /// Where it leads.
    std::string_view scene;
};

/// In the order in which a touch is tested: the first that holds it counts.
std::span<const Building> buildings();
const Building& building(Site site);

/// The building whose area, scrolled by the near layer's remembered offset, holds the point.
const Building* buildingAt(Vec2 point, double nearOffset);
/// Its area on the screen.
Area onScreen(const Building& building, double nearOffset);

}  // namespace ms::city
