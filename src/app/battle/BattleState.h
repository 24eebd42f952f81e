#pragma once

#include <optional>
#include <string>

namespace ms::db {
struct StageBase;
struct ArenaEvent;
struct Sparta;
}  // namespace ms::db

namespace ms::battle {

class ActionQueue;

// The per-battle state that the battlefield shares with its host and its objects, one record per writer. Everyone
// reads them through the battlefield's const accessors; each record names the one that writes it.

/// What the battle plays: set by the battlefield as it is made.
struct BattleRows {
    /// The stage row of a PvE battle; null in the endless mode and in fights between ships.
    const db::StageBase* data = nullptr;
    bool isEndless = false;
};

/// How the battle ends. Written by the battlefield alone: the director, the host and the ships settle it through
/// `Map::settle`, `Map::reopen` and `Map::bossDied`.
struct BattleOutcome {
    /// 1 won, 0 lost.
    std::optional<int> clear;
    /// A boss died (not a break-in boss).
    bool boosDie = false;
};

/// Where the waves stand. Written by the battlefield's wave player.
struct WaveProgress {
    /// Index of the wave now running; a boss's death moves it past the last.
    int timeIndex = 0;
    /// Waves started so far.
    int currIndex = 0;
    /// Monsters that the regular groups spawned.
    int monster_count = 0;
    /// Seconds since the battle began.
    double clock = 0;
};

/// What the battle has earned. Written by the battlefield, as coins land and monsters die.
struct BattleTally {
    double money = 0;
    double score = 0;
    /// The exponent that doubles each kill's score.
    int batterNum = 0;
    int killed = 0;
    /// Friendly units lost.
    int playKilled = 0;
    /// Friendly units that left the field alive.
    int friendlySurvivalNum = 0;
};

/// The kill bookkeeping of the death sweep. Written by the battlefield: the sweep counts, and `Map::judgeBlame`
/// decides `Blame_All` when the host has won.
struct SweepBookkeeping {
    int Blame_Count = 0;
    std::string Boss_Code;
    int Blame_All = 0;
};

/// What the player has switched on. Written by the host through `Map::setHiding`, `setAutoCombat` and
/// `setDoubleDrops`.
struct PlayerModes {
    /// The player holds the mothership hidden.
    bool ishiding = false;
    bool isAutoCombat = false;
    /// The player paid for double drops: each coin drop gives one coin more.
    bool drop2x = false;
};

/// The rush. Written by the host through `Map::openRush`, `addRushEnergy`, `startRush` and `endRush`; the director
/// runs its clock.
struct RushState {
    /// The stage's rush row, set when the rush is open: its length, and the gold of each coin that a hit knocks out.
    const db::Sparta* SpartaData = nullptr;
    /// 1 during the rush.
    int isPatternType = 0;
    double energy = 0;
    /// Seconds since the rush began.
    double currClock = 0;
};

/// The side of a fight between two ships. Written by the battlefield of the fight as it is made; the host hands it
/// the action queue, the live session the opponent's next gun skill.
struct PvpSide {
    /// The event row of an arena fight.
    const db::ArenaEvent* arenaEvent = nullptr;
    /// The skill bullet of the opponent's next gun shot.
    std::string pvpGunSkillCode;
    double foibleInterval = 0;
    /// What the own side did, numbered, for the host to relay. None in PvE, where nobody reads it.
    ActionQueue* actions = nullptr;
    /// The last number given to a skill pickup.
    int suspeSkillNo = 2000;
};

/// The skill pickup that a spawn hands to the monsters it makes.
struct SpawnPickup {
    bool showSkill = false;
    std::string propCode;
};

}  // namespace ms::battle
