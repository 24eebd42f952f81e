#include "app/battle/stage/BreakIn.h"

#include <algorithm>

#include "app/db/StageScript.h"
#include "engine/base/Random.h"

namespace ms::battle {

namespace {
constexpr int kPercent = 100;
}

bool BreakInRun::arm(const db::BreakIn& row, Random& random) {
    if (random.between(1, kPercent) > row.rate * kPercent) return false;
    row_ = &row;
    armed_ = true;
    // A break-in under way stays under way: the new one's groups count from this wave's start, before its warning.
    delay_ = 0;
    clock_ = 0;
    spawned_.assign(row.monsterGroup.size(), 0);
    return true;
}

bool BreakInRun::runDelay(double dt) {
    if (!armed_) return false;
    delay_ += dt;
    if (delay_ <= row_->time) return false;
    armed_ = false;
    running_ = true;
    return true;
}

const db::MonsterGroup* BreakInRun::due(double dt) {
    if (!running_) return nullptr;
    clock_ += dt;
    for (std::size_t index = 0; index < spawned_.size(); ++index) {
        std::optional<int>& done = spawned_[index];
        if (!done) continue;
        const db::MonsterGroup& group = row_->monsterGroup[index];
        if (clock_ < group.time + group.rep.dt * *done) continue;
        if (++*done >= std::max(group.rep.count, 1)) done.reset();
        return &group;
    }
    return nullptr;
}

}  // namespace ms::battle
