#pragma once

#include <array>
#include <vector>

#include "balance/Trial.h"

namespace ms::balance {

constexpr int kSeeds = 10;

/// The ten battles of one stage at full and at half of its recommended power.
struct StageFigures {
    StageUnderTest stage;
    int fullPower = 0;
    int halfPower = 0;
    std::vector<Outcome> full;
    std::vector<Outcome> half;
};

/// The rules of winning: the full-power lineup wins on nearly every seed, and from the tenth stage on the half-power
/// one loses on most.
bool fullPowerWins(const StageFigures& figures);
bool halfPowerLoses(const StageFigures& figures);

/// Prints a line per stage and a summary, each broken rule named; the count of broken rules.
int report(const std::vector<StageFigures>& figures);
/// A line for each battle, for looking into a stage.
void listBattles(const std::vector<StageFigures>& figures);

}  // namespace ms::balance
