#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace ms::db {

/// The end of a leg, and how the leg is flown.
struct PathPoint {
    Vec2 coordinate;
    double firstSpeed = 1;    ///< Factor on the unit's speed at the start of the leg.
    double acceleration = 0;  ///< Speed gained per sixtieth of a second.
    double stopTime = 0;
};

struct Path {
    /// Offsets from the unit's base point; otherwise x counts from the right edge and y from the bottom.
    bool relative = false;
    std::vector<PathPoint> points;
    /// Set on an entrance: the scale at which the unit, untouchable, comes out of the background.
    std::optional<double> zoom;
};

struct PathVector {
    double angle = 0;  ///< Degrees clockwise from straight up.
    double firstSpeed = 1;
    double acceleration = 0;  ///< Speed gained per frame.
};

enum class PathType {
    once = 0,
    heading = 1,  ///< Flies along `PathGroup::vector`.
    backAndForth = 2,
    turning = 3,  ///< As `once`, with the unit turned to its heading.
};

/// Whether a unit walks a group of this type along its paths; a type of no meaning is not walked at all.
constexpr bool isWalked(PathType type) {
    return type == PathType::once || type == PathType::backAndForth || type == PathType::turning;
}

/// A named movement script.
struct PathGroup {
    std::string code;
    PathType type = PathType::once;
    std::vector<Path> paths;
    PathVector vector;
    /// The distances between consecutive points of each path, summed at load; 1 for a group without paths.
    double length = 1;
};

}  // namespace ms::db
