#pragma once

#include <optional>
#include <vector>

#include "engine/base/OneBased.h"

namespace ms::battle {

/// Walks a list of intervals: the k-th firing comes after the sum of the first k, and the last repeats for ever.
struct AttackTimer {
    int index = 1;
    int maxIndex = 1;
    double cd = 0;

    /// Null for an empty list, which never fires.
    static std::optional<AttackTimer> start(const std::vector<double>& intervals) {
        if (intervals.empty()) return std::nullopt;
        return AttackTimer{1, static_cast<int>(intervals.size()), intervals.front()};
    }

    /// Counts down; true when the action is due. The caller acts and then calls `rearm`.
    bool due(double dt) {
        cd -= dt;
        if (cd > 0) return false;
        index = std::min(index + 1, maxIndex);
        return true;
    }

    /// Carries the overshoot into the next interval.
    void rearm(const std::vector<double>& intervals) { cd += nth(intervals, index); }
};

}  // namespace ms::battle
