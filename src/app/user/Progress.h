#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/net/messages/Records.h"

// How far a player has come: stages, features, energy and the carnival.

namespace ms {

inline constexpr int kFirstBattleStage = 10000000;
inline constexpr int kFirstCampaignStage = 10000001;

struct StageRecord {
    int id = 0;
    std::array<bool, 3> star{};    ///< Which of the three conditions were met.
    int sweepCounts = 0;           ///< Times fought or swept today.
    int buyCounts = 0;             ///< Elite resets bought today.
    std::vector<int> passTimeBox;  ///< 1 for each timed chest that was taken.

    int starNum() const { return static_cast<int>(std::ranges::count(star, true)); }
    bool cleared() const { return starNum() > 0; }

    bool operator==(const StageRecord&) const = default;
    MS_FIELDS(id, star, sweepCounts, buyCounts, passTimeBox)
};

struct Energy {
    int count = 0;
    double cd = 0;   ///< Seconds until the next point.
    double now = 0;  ///< The clock's reading when `cd` was last brought up to date.

    bool operator==(const Energy&) const = default;
    MS_FIELDS(count, cd, now)
};

/// What is known of a gated feature beyond its unlock condition.
struct FunctionRecord {
    bool state = false;    ///< Open whatever its condition says.
    bool isEnter = false;  ///< Its screen has been entered once.

    bool operator==(const FunctionRecord&) const = default;
    MS_FIELDS(state, isEnter)
};

/// One group of a carnival day.
struct CarnivalGroup {
    double time = 0;  ///< Seconds left.
    std::vector<CarnivalProgress> taskData;

    bool operator==(const CarnivalGroup&) const = default;
    MS_FIELDS(time, taskData)
};

/// The player's state in one recharge event.
struct RechargeRecord {
    std::vector<int> ids;  ///< What has been claimed.
    std::vector<RechargeCount> info;

    bool operator==(const RechargeRecord&) const = default;
    MS_FIELDS(ids, info)
};

}  // namespace ms
