#pragma once

#include <functional>
#include <optional>

#include "soak/Soak.h"

namespace ms::soak {

struct PoolResult {
    Tally total;
    int seeds = 0;
    int newcomers = 0;
    int failures = 0;
};

/// Runs the plans in turn, `jobs` at a time, each in a forked process of its own when there is more than one, so
/// that a crash or a sanitizer's report ends that seed alone. No plan starts once `mayStart` says no or a seed has
/// failed. `runOne` prints what it finds and gives nothing on a failure.
PoolResult runPool(const std::vector<Plan>& plans, int jobs, const std::function<bool()>& mayStart,
                   const std::function<std::optional<Tally>(const Plan&)>& runOne);

}  // namespace ms::soak
