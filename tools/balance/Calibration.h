#pragma once

#include <vector>

#include "balance/Report.h"
#include "engine/base/Files.h"

namespace ms::balance {

/// The share of its hull that a lineup at a stage's recommended power should lose over the stage: enough that half
/// that power falls, little enough that the full one comes through.
constexpr double kDamageAimedAt = 0.6;

/// Rescales, in the table of damage factors at `path` (stage code to factor), the factor of every campaign and elite
/// stage that was played, by how far the full-power lineups' median damage lay from `kDamageAimedAt`. The damage
/// taken follows the factor closely, so a run or two after each change of content settles it.
void calibrate(const std::vector<StageFigures>& figures, const Path& path);

}  // namespace ms::balance
