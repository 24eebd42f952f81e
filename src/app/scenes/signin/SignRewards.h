#pragma once

#include <string>

#include "app/db/Reward.h"
#include "app/scenes/shared/RewardPopup.h"

namespace ms {

/// What the day's popup lists for the day's reward: a piece of equipment is one piece, and a doubled day shows twice
/// of everything.
Reward dayRewardShown(Reward reward, bool doubled);
/// The day's popup: gold and diamonds "x" and the amount, a material its icon's own count, equipment "x" and its one.
RewardOptions dayRewardPopup();
/// A box's popup; `preview` when the press only looks, under the line `note`.
RewardOptions boxRewardPopup(bool preview, std::string note = {});

}  // namespace ms
