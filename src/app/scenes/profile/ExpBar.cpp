/*
 * Works out the experience target of a level and the width of its bar from plain numbers, without
 * touching any node.
 */
#include "app/scenes/profile/ExpBar.h"

#include <algorithm>

#include "engine/base/OneBased.h"

namespace ms {
namespace {

constexpr double kThinnest = 15;

}  // namespace

int expTarget(const std::vector<int>& needs, int lv) {
    if (const int* next = findNth(needs, lv + 1)) return *next;
    const int* own = findNth(needs, lv);
    return own ? *own : 0;
}

double expBarWidth(int exp, int target, double full) {
    if (target <= 0 || exp <= 0) return 0;
    // With a full width of 207, 1 of 100 gives 2.07 and is raised to 15, while 150 of 100 stops at
    // 207. `full` must not be below 15, since std::clamp needs ordered bounds.
    return std::clamp(static_cast<double>(exp) / target * full, kThinnest, full);
}

}  // namespace ms
