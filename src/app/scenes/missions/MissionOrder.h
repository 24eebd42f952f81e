#pragma once

#include <vector>

#include "app/db/Reward.h"
#include "app/net/messages/Records.h"
#include "app/scenes/shared/RewardPopup.h"

namespace ms {

class Database;

namespace db {
struct Mission;
}
namespace msg {
struct ResTaskAward;
}

/// A claim's popup: rows of four from the first, on a panel that grows from four rewards on; unpopped, at depth
/// 100 and alpha 178, with fireworks and its sound.
RewardOptions claimPopup();

/// What a claim shows: the row's first currency, experience ahead of the rest, then the goods that the claim gave.
std::vector<Reward> claimedRewards(const Database& database, const db::Mission& row, const msg::ResTaskAward& goods);

}  // namespace ms
