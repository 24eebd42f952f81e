#pragma once

#include <string>
#include <vector>

namespace ms {
class Database;
class Node;
}  // namespace ms

namespace ms::db {
struct Wave;
}

namespace ms::battle {

/// Loads the next wave's resources between two clearing waves, one item a frame: sounds, then particle files, then
/// skeletons one at a time, releasing first the skeletons of the finished wave that the next does not use.
///
/// Idle (before the first wave, and between a preload's end and the next start) → `used` while a wave started on
/// this path runs → `begin` while its successor loads → idle.
class WavePreload {
public:
    /// Collects a wave's resources into the lists still to load; nothing without a wave.
    void preLoadRes(const Database& database, const db::Wave* wave);
    /// Keeps in `next` only what `previous` lacks, and lists in `released` what `next` does not use.
    static void preLoadMerge(const std::vector<std::string>& previous, std::vector<std::string>& next,
                             std::vector<std::string>& released);

    /// Counts the skeletons of the starting wave as loaded, when nothing is counted yet.
    void noteLoaded(const Database& database, const db::Wave& wave);
    void start(const Database& database, const db::Wave* next);
    /// One item; `owner` carries the skeleton load in flight.
    void step(Node& owner);

    bool begin = false;
    bool used = false;
    bool intervalTick = false;
    int count = 0;
    std::vector<std::string> skeletons;
    std::vector<std::string> sounds;
    std::vector<std::string> particles;
    /// The skeletons counted as loaded for the running wave; during a preload, those it loads.
    std::vector<std::string> loaded;
};

}  // namespace ms::battle
