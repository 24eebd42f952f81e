#include "app/battle/stage/BreakIn.h"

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
    spawned_.assign(row.monsterGroup.size());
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
    const std::optional<std::size_t> index = spawned_.due(row_->monsterGroup, clock_);
    return index ? &row_->monsterGroup[*index] : nullptr;
}

}  // namespace ms::battle
