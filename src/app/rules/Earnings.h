#pragma once

#include <optional>
#include <string>

#include "app/db/Database.h"
#include "app/db/Reward.h"
#include "app/user/User.h"

// What a battle pays. The result boxes show these sums and the server books them.

namespace ms::db {
struct StageBase;
}

namespace ms {

/// An amount after the player's talents, equipment and VIP level have raised it.
struct Raised {
    int total = 0;
    double bonus = 0;  ///< What they added, as it is shown.
    double vip = 0;    ///< The VIP level's share, or for diamonds its amount; 0 when it gave none.
};

}  // namespace ms

namespace ms::PublicMethod {

/// The share of the stage's gold that so many stars earn, before any bonus.
int baseStarGold(const db::StageBase& stage, int stars);
Raised starGold(const User& user, const Database& database, const db::StageBase& stage, int stars);
/// The gold picked up in a battle.
Raised battleMoney(const User& user, const Database& database, int collected, bool activity);
Raised timedChestDiamonds(const User& user, const Database& database, int diamonds);
/// The seconds that the talent and the VIP level add to each timed chest's own.
double timedChestExtraSeconds(const User& user, const Database& database);

Raised endlessScore(const User& user, const Database& database, int score);
/// The fragments of one kind.
Raised endlessFragments(const User& user, const Database& database, int count);
Raised endlessMoney(const User& user, const Database& database, int money);

/// How many result chests after the first the VIP level opens for nothing.
int freeChests(const User& user, const Database& database, bool activity);
/// The diamonds that the next result chest costs, once `opened` are open.
int chestPrice(const User& user, const Database& database, const db::StageBase& stage, bool activity, int opened);

/// Chest contents travel as ids: 1 is diamonds, 2 gold, any other a material or else an equipment.
GoodsCount goodsOf(const Database& database, const Reward& reward);
std::optional<Reward> rewardOfGoods(const Database& database, const GoodsCount& goods);

/// Advances the missions that count wins of a campaign or elite stage.
void countStageWins(User& user, const Database& database, const db::Stage& stage, int wins, int starsGained);
void countEndlessRun(User& user, const Database& database, int score, int wave);

}  // namespace ms::PublicMethod
