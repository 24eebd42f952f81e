#pragma once

#include <optional>

#include "app/db/Database.h"
#include "app/db/Reward.h"
#include "app/net/messages/Expedition.h"
#include "app/user/User.h"

namespace ms::db {
struct CrusadeStage;
}

namespace ms::PublicMethod {

/// The stages of a page of the expedition map.
constexpr int kStagesPerPage = 5;
/// The most that a chest's popup can place: two rows of five.
constexpr int kMostChestItems = 10;

/// The row of a stage number from the server, or null when there is none.
const db::CrusadeStage* crusadeStage(const Database& database, int battleIndex);
int crusadeStageCount(const Database& database);
/// The page that shows a stage, from 1.
int crusadePageOf(int battleIndex);

/// Resets a day at the player's VIP level.
int crusadeResetsPerDay(const Database& database, int vipLv);
/// Resets a day at the highest VIP level: what the reset dialog holds out to a player who has none left.
int crusadeResetsAtBest(const Database& database);

/// A chest's rewards as they travel, in their popup's slots. There are never more than the popup can place.
std::vector<msg::ChestItem> chestItemsOf(const std::vector<Reward>& rewards);
/// Null for an entry that names nothing this client knows.
std::optional<Reward> rewardOf(const Database& database, const msg::ChestItem& item);

}  // namespace ms::PublicMethod
