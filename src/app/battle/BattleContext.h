#pragma once

#include "engine/base/Random.h"

namespace ms {
class Database;
struct User;
}  // namespace ms

namespace ms::battle {

/// What a battle reads of the world. It keeps the record it started with: a push that arrives in mid-battle changes
/// the application's `User`, not this one.
struct BattleContext {
    const Database& db;
    const User& user;
    /// Decides the battle; effects that change nothing draw from the engine's own generator.
    Random& random;

    bool isPvp() const;
    bool isExpedition() const;
    /// An arena or expedition fight, where no score, energy or kill counters are kept.
    bool isDuel() const { return isPvp() || isExpedition(); }
};

}  // namespace ms::battle
