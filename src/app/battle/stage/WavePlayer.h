#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "app/battle/BattleState.h"
#include "engine/base/Geometry.h"

namespace ms {
class Random;
}

namespace ms::db {
struct MonsterGroup;
struct Wave;
}  // namespace ms::db

namespace ms::battle {

class Map;
class Monster;

/// When the groups of one list spawn on one clock: a group spawns `rep.count` times (once without `rep`), `rep.dt`
/// apart from its `time`, and at most one group spawns a frame, the lowest first.
class GroupSchedule {
public:
    void assign(std::size_t groups) { spawned_.assign(groups, 0); }
    void clear() { spawned_.clear(); }
    /// The group whose next spawn is due at `clock`, counted as spawned.
    std::optional<std::size_t> due(const std::vector<db::MonsterGroup>& groups, double clock);
    /// Every group has spawned its last.
    bool done() const;

private:
    /// Spawns made, by group; empty once a group is done.
    std::vector<std::optional<int>> spawned_;
};

/// Plays the groups of the wave that runs, for both kinds of battlefield: the wave clock, the time since the wave
/// began, the schedule of its groups, and which group carries the wave's skill pickup.
class WavePlayer {
public:
    /// Forgets the groups of the wave that ran and restarts the clock, as each advance does before it knows whether a
    /// wave follows. The wave that ran stays current until another starts.
    void clear();
    /// Plays a wave from its start; one group, drawn now, carries its pickup.
    void start(const db::Wave& wave, Random& random);
    /// Runs the clocks of the current wave: the wave clock by `waveDt`, the time since it began by `dt`.
    void run(double waveDt, double dt);
    /// The group due first, counted as spawned, whose pickup becomes the one that `pickup` hands out.
    const db::MonsterGroup* due();
    /// Groups left to spawn.
    bool spawning() const { return !repCount_.done(); }

    /// The wave now running; null before the first.
    const db::Wave* timeLine() const { return timeLine_; }
    bool timed() const;
    /// The wave clock.
    double tm() const { return tm_; }
    /// Seconds since the wave began; timed waves only.
    double appearTime() const { return appearTime_; }
    /// The pickup of the latest group spawned: break-ins and missiles that come before the next group carry it too.
    const SpawnPickup& pickup() const { return pickup_; }

    /// One of the group's monsters, with the pickup of the latest group: a unit that fights for the player when the
    /// row is an ally's, else a monster. Null for a code without a row; the caller adds it.
    std::unique_ptr<Monster> make(const db::MonsterGroup& group, Vec2 at, Map& map) const;

private:
    const db::Wave* timeLine_ = nullptr;
    double tm_ = 0;
    double appearTime_ = 0;
    GroupSchedule repCount_;
    /// The group that carries the wave's pickup, from 1.
    int random_ = 0;
    SpawnPickup pickup_;
};

}  // namespace ms::battle
