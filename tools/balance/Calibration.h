#pragma once

#include <vector>

#include "balance/Report.h"
#include "engine/base/Files.h"

namespace ms::balance {

/// The share of its hull that a lineup at a stage's recommended power should lose over the stage: enough that half
/// that power falls, little enough that the full one comes through.
constexpr double kDamageAimedAt = 0.6;

/// Rescales, in the table of damage factors at `path` (stage code to factor), the factor of every campaign and elite
/// stage that was played and broke a rule of winning, towards the damage of `kDamageAimedAt`; the others keep theirs.
/// A few runs after a change of content settle it.
void calibrate(const std::vector<StageFigures>& figures, const Path& path);

}  // namespace ms::balance
