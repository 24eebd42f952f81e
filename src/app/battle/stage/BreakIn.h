#pragma once

#include "app/battle/stage/WavePlayer.h"

namespace ms {
class Random;
}

namespace ms::db {
struct BreakIn;
struct MonsterGroup;
}  // namespace ms::db

namespace ms::battle {

/// A break-in: armed by chance at a wave's start, it shows its warning after the row's delay and then spawns its own
/// groups on its own clock, across later waves if need be. Once one has begun, break-ins stay under way: arming another
/// replaces the groups and restarts the clock at once, while its warning still waits for its delay.
class BreakInRun {
public:
    /// Rolls the row's chance; true when it armed.
    bool arm(const db::BreakIn& row, Random& random);

    /// Runs the delay; true in the frame in which the break-in begins, when its warning is due.
    bool runDelay(double dt);
    /// Runs the break-in clock; the group due first, if any, counted as spawned. At most one a frame.
    const db::MonsterGroup* due(double dt);

    bool armed() const { return armed_; }
    bool running() const { return running_; }
    const db::BreakIn* row() const { return row_; }

private:
    const db::BreakIn* row_ = nullptr;
    bool armed_ = false;
    bool running_ = false;
    double delay_ = 0;
    double clock_ = 0;
    GroupSchedule spawned_;
};

}  // namespace ms::battle
