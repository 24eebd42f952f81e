#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace ms {

/// The size of the chest popup for a list of so many entries.
Size chestPanel(int count);
/// Where the entry with that place (from 1) stands from the popup's centre: one row up to five entries, then a first
/// row of half and a second of the rest. None when no slot has that place.
std::optional<Vec2> chestSlot(int count, int place);

}  // namespace ms
