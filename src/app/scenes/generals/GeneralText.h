#pragma once

#include <memory>
#include <string>

#include "app/db/Kinds.h"
#include "app/scenes/shared/SeatNames.h"
#include "engine/base/Color.h"
#include "engine/scene/Node.h"

// What the generals' screens write the same way.

namespace ms {

/// The lineup seat that takes a seat kind's bonus.
Seat seatOf(SeatKind kind);
/// "Lv" and the level in digit pictures, left-aligned from the node's origin at `kLevelHeight` above it.
constexpr double kLevelHeight = 275;
std::unique_ptr<Node> lvShow(int level);
/// The ink of a class colour, 1 (white) to 5 (orange); white for any other.
Color classColor(int color);
/// A share as a whole percentage, rounded up without binary noise: 0.07 is "7%".
std::string percentText(double share);

}  // namespace ms
