#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/base/Log.h"

// Levels, stars, classes, seats and waves count from 1. These are the only ways to index a list by them.

namespace ms {

/// The entry at a position counted from 1, or null when there is none.
template <class List>
auto* findNth(List& list, std::int64_t position) {
    return position >= 1 && position <= std::ssize(list) ? &list[position - 1] : nullptr;
}

/// The entry at a position counted from 1; throws when there is none.
template <class List>
auto& nth(List& list, std::int64_t position) {
    auto* entry = findNth(list, position);
    if (!entry) throw Error("no entry {} in a list of {}", position, std::size(list));
    return *entry;
}

/// As `nth`, but a position beyond either end gives the entry at that end.
template <class List>
auto& nearestNth(List& list, std::int64_t position) {
    return nth(list, std::max<std::int64_t>(1, std::min<std::int64_t>(position, std::ssize(list))));
}

}  // namespace ms
