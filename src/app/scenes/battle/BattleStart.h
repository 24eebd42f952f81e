#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/user/BattleFlags.h"

namespace ms::db {
struct Wave;
}

namespace ms {

/// What the loading screen is told of the battle to start, and hands on to it.
struct BattleStart {
    /// Absent: another battle of the kind being played, as a replay asks for; a stage when none is.
    std::optional<BattleKind> kind;
    /// The trial's general, by his code up to its first underscore.
    std::string trialHero;
    /// Endless: the first wave, drawn while loading, and its skeletons, already loaded.
    const db::Wave* firstWave = nullptr;
    std::vector<std::string> resKeys;
    /// Endless: the number of the first wave.
    int jumpWaveNum = 1;
};

}  // namespace ms
