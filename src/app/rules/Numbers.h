#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/base/OneBased.h"
#include "engine/base/Text.h"

namespace ms {

/// For amounts worked out wide: the nearest int, stopping at the ends of the range; nothing for a value that is
/// not a number.
inline int cappedInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, double{INT_MIN}, double{INT_MAX}));
}

/// Rounds up, without letting binary noise turn an exact 7 into 8.
inline int roundUp(double value) {
    return cappedInt(std::ceil(roundTo14Digits(value)));
}

/// For counts that come from outside: stops at the ends of the range instead of overflowing.
inline int cappedSum(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

/// The value of a list by level: 0 without a list or a level, and the last value for a level beyond the list.
template <class Number>
double valueAtLevel(const std::vector<Number>& list, int level) {
    return list.empty() || level < 1 ? 0 : nearestNth(list, level);
}

}  // namespace ms
