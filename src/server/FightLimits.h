#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/db/Database.h"
#include "app/net/RecordJson.h"
#include "app/user/Loadout.h"
#include "app/user/User.h"

// The most that a fight can have earned, worked out from the content alone, so that a report claiming more is
// refused. Each bound is generous where the battle depends on the player's play (how often he hits, how long a
// unit lives), and exact where the content fixes it.

namespace ms::db {
struct DuelRules;
struct StageBase;
}  // namespace ms::db

namespace ms::server {

/// When the player last paid for double drops, with a prop or diamonds: they double the coins of the fight that is
/// open then.
struct DoubleDrops {
    static constexpr auto kName = "doubleDrops";
    double paidAt = -1;
    /// Whether they were paid for the fight opened at `openedAt`. They are spent on it, so that one purchase does not
    /// also double an endless run and a stage that are open at once.
    bool spendOn(double openedAt) {
        const bool paid = paidAt >= openedAt;
        if (paid) paidAt = -1;
        return paid;
    }
    MS_FIELDS(paidAt)
};

/// What the kills of a fight can add up to, before any bonus.
struct Haul {
    double coins = 0;
    double energy = 0;
    double score = 0;
    /// How long the units that pay for each hit can have been on the field, one after another.
    double hitSeconds = 0;

    Haul& operator+=(const Haul& other);
    Haul operator*(double times) const;
};

/// How soon a stage's script lets its waves come on and its battle be won, whatever the lineup: every monster falls
/// the moment it comes, and a wave that waits for its field to be cleared is over with its last spawn.
struct StageClock {
    /// The soonest that the battle's wave index reaches 1, 2, ...: the starts of the waves, then the script's end.
    std::vector<double> reached;
    /// The script's end, or a boss's fall, which ends the battle at once.
    double quickestWin = 0;

    /// The soonest that the wave index reaches `index`; never, past the script's end.
    double reaching(int index) const;
};

StageClock stageClock(const Database& database, const db::StageBase& stage);

/// A fight of a campaign or activity stage that lasted `seconds`, with the rush, and the coins doubled when
/// `doubled`.
Haul mostOfStage(const Database& database, const User& user, const db::StageBase& stage, double seconds, bool doubled);

struct EndlessLimit {
    Haul haul;
    int waves = 0;  ///< The most that the time allows.
    /// The fragments of each material code, before any bonus.
    std::map<std::string, int> fragments;
};

/// An endless run that lasted `seconds`: the most waves that it can have reached, and what the first `waves` of
/// them can have brought.
EndlessLimit mostOfEndless(const Database& database, const User& user, double seconds, int waves, bool doubled);

/// The gold that a campaign or activity report may claim: the battle money with its bonus, and the stars' share.
double mostReportedGold(const Database& database, const User& user, const db::StageBase& stage, bool activity,
                        int stars, double seconds, bool doubled);

/// The soonest that `attacker` can have sunk the ship of `defender` in a fight under `rules`: the defender's hull
/// against the most that the attacker's side can deal in each second.
double quickestSinking(const Database& database, const Loadout& attacker, const Loadout& defender,
                       const db::DuelRules& rules);

}  // namespace ms::server
