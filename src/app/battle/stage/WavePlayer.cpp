/*
 * Spawns one wave's groups by a clock. `clear` zeroes the clock and `start` sizes the schedule and
 * draws the pickup's carrier, so the two run in that order. Afterwards `run` moves the clocks,
 * `due` hands out at most one group a call, and `make` builds its monsters with the pickup that
 * `due` last set.
 */
#include "app/battle/stage/WavePlayer.h"

#include <algorithm>

#include "app/battle/Map.h"
#include "app/battle/monster/SummonBullet.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageScript.h"
#include "engine/base/Random.h"

namespace ms::battle {

std::optional<std::size_t> GroupSchedule::due(const std::vector<db::MonsterGroup>& groups, double clock) {
    for (std::size_t index = 0; index < spawned_.size(); ++index) {
        std::optional<int>& done = spawned_[index];
        if (!done) continue;
        const db::MonsterGroup& group = groups[index];
        // With `time` 2, `rep.dt` 3 and `rep.count` 3, spawns fall due at 2, 5 and 8. If the clock
        // jumps from 1 to 9, the first call gives only the spawn of 2; the others follow on later
        // calls.
        if (clock < group.time + group.rep.dt * *done) continue;
        if (++*done >= std::max(group.rep.count, 1)) done.reset();
        return index;
    }
    return std::nullopt;
}

// True for an empty list as well, so a wave without groups has nothing left to spawn.
bool GroupSchedule::done() const {
    return std::ranges::none_of(spawned_, [](const std::optional<int>& left) { return left.has_value(); });
}

void WavePlayer::clear() {
    tm_ = 0;
    repCount_.clear();
}

void WavePlayer::start(const db::Wave& wave, Random& random) {
    appearTime_ = 0;
    repCount_.assign(wave.monsterGroup.size());
    const int groups = static_cast<int>(wave.monsterGroup.size());
    // The draw counts from 1, so the 0 of a wave without groups matches none.
    random_ = groups > 0 ? random.between(1, groups) : 0;
    timeLine_ = &wave;
}

bool WavePlayer::timed() const {
    return timeLine_ && timeLine_->activation == db::Activation::timed;
}

void WavePlayer::run(double waveDt, double dt) {
    if (!timeLine_) return;
    tm_ += waveDt;
    if (timed()) appearTime_ += dt;
}

const db::MonsterGroup* WavePlayer::due() {
    if (!timeLine_) return nullptr;
    const std::optional<std::size_t> index = repCount_.due(timeLine_->monsterGroup, tm_);
    if (!index) return nullptr;
    // A draw of 2 picks index 1. A carrier that repeats brings the pickup with each of its spawns;
    // any other group resets it to an empty one.
    const bool carries = static_cast<int>(*index) + 1 == random_;
    pickup_ = {.showSkill = carries, .propCode = carries ? timeLine_->propCode : std::string()};
    return &timeLine_->monsterGroup[*index];
}

std::unique_ptr<Monster> WavePlayer::make(const db::MonsterGroup& group, Vec2 at, Map& map) const {
    const db::Monster* row = map.context().db.monsters.find(group.monster);
    if (!row) return nullptr;
    if (row->campType == db::CampType::ally)
        return SummonBullet::newMonster(group.monster, at, map, &group, {}, false, Camp::own, std::nullopt, pickup_);
    return Monster::newMonster(group.monster, at, map, &group, {}, pickup_);
}

}  // namespace ms::battle
