#pragma once

#include <string>
#include <vector>

namespace ms {
class Database;
}

namespace ms::db {
struct Wave;
}

namespace ms::battle {

/// What the host's wave bar shows of one wave.
struct WaveEstimate {
    double start = 0;
    double length = 0;
    int waveKind = 0;
    /// The latest boss met in this wave or an earlier one.
    std::string bossRes;
};

/// The estimated course of a stage, worked out once before it is played.
struct Timeline {
    std::vector<WaveEstimate> waves;
    double totalTime = 0;
    /// Groups of friendly units over all waves, for the star texts.
    int friendlyFireNum = 0;
};

/// A group's estimate is its stay (the path walked at the row's speed, or the row's stay + 2) after its first spawn and
/// its repetitions; a wave lasts as long as its longest group, up to the first group whose monster has no row.
Timeline buildTimer(const Database& database, const std::vector<db::Wave>& script);

}  // namespace ms::battle
