#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/Database.h"
#include "app/user/User.h"

namespace ms::balance {

enum class StageKind { campaign, elite, activity };

/// A stage that the check plays.
struct StageUnderTest {
    StageKind kind = StageKind::campaign;
    std::string code;
    int id = 0;
    int number = 0;  ///< Its place in the campaign, or for an activity the campaign stage that its team matches.
    double fightingCap = 0;
    std::vector<int> fitGuns;  ///< The general types that it recommends.
    bool easiest = false;      ///< The first difficulty of an activity series, which a short team may win too.
};

/// Every campaign, elite and activity stage, in that order.
std::vector<StageUnderTest> stagesOf(const Database& database);

struct Outcome {
    bool won = false;
    double seconds = 0;
    double hullLeft = 0;     ///< The share of the mothership's hit points left at the end.
    double damageTaken = 0;  ///< In hulls.
    int killed = 0;
    int spawned = 0;
    std::array<bool, 3> stars{};
};

/// One battle of a player on a stage with automatic aim, to its end or to `timeLimit` seconds, which count as lost.
/// Runs inside the engine that is current.
Outcome play(const Database& database, User player, const StageUnderTest& stage, std::uint64_t seed, double timeLimit);

}  // namespace ms::balance
