#pragma once

#include "app/net/messages/Results.h"
#include "app/rules/Earnings.h"
#include "app/scenes/results/Results.h"

// What a result box works out once, shows and reports.

namespace ms {

class Exchange;
class Node;

/// The sums of a battle's result, each with what the talents and the VIP level added to it.
struct ResultSums {
    int stars = 0;
    Raised starGold;
    Raised money;
    Raised diamonds;
    /// As the server is told: the battle money and the star gold without its bonus, doubled by `useGold`.
    int reported = 0;
};

ResultSums sumsOf(const User& user, const Database& database, const BattleResult& result, int stars);
int starCount(const BattleResult& result);

msg::FightFinish fightReport(const BattleResult& result, const ResultSums& sums, bool repeatedSweep = false);
/// Null when the activity that the player entered names no row. A win is reported as one even without a star: the
/// attempt that it costs follows the flag.
std::optional<msg::ActivFinish> activityReport(const User& user, const Database& database, const BattleResult& result,
                                               const ResultSums& sums, bool won);

/// Asks the server into a stage from a result box, and enters the loader once it has taken the entry. A campaign
/// stage is made current and held there through the answer, so that the battle that loads is the one entered.
Exchange& enterStageFromResult(MyApp& app, Node& owner, StageEntry kind, int id);

/// Asks for every mothership station that the player's progress now opens for nothing.
void requestFreeStations(MyApp& app);

}  // namespace ms
