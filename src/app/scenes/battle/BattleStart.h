#pragma once

#include <string>
#include <vector>

namespace ms::db {
struct Wave;
}

namespace ms {

/// Which kind of battle the loading screen leads into. Campaign, elite, activity and the first battle are told apart
/// by the player's record; a duel is a fight between two motherships, which has no stage waves to load.
enum class BattleKind { stage, endless, trial, duel };

/// What the loading screen hands to the battle.
struct BattleStart {
    BattleKind kind = BattleKind::stage;
    /// The trial's general, by his code up to its first underscore.
    std::string trialHero;
    /// Endless: the first wave, drawn while loading, and its skeletons, already loaded.
    const db::Wave* firstWave = nullptr;
    std::vector<std::string> resKeys;
    /// Endless: the number of the first wave.
    int jumpWaveNum = 1;
};

}  // namespace ms
