#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/db/Database.h"
#include "app/user/User.h"

// Features open as the player clears campaign stages, or earlier for diamonds.

namespace ms {

/// The function numbers.
enum class Feature {
    recruit = 1,
    cultivate = 2,
    missions = 3,
    recharge = 4,
    goldShop = 5,
    sparta = 6,
    motherUpgrade = 7,
    exchangeShop = 8,
    activityStages = 9,
    intensify = 10,
    endless = 11,
    draws = 12,
    remould = 13,
    talents = 14,
    arena = 15,
    apparel = 16,
    goldMine = 17,
    sweep = 18,
    combatProps = 19,
    expedition = 22,
    eliteStages = 23,
};

}  // namespace ms

namespace ms::PublicMethod {

/// The feature's unlock condition, or null.
const db::OpenFunctionCond* functionCondition(const Database& database, Feature feature);
/// Open by its condition alone.
bool judgeIsOpenFunction(const User& user, const Database& database, Feature feature);
/// Open by its condition, or bought: what a gate asks.
bool isAvailable(const User& user, const Database& database, Feature feature);
/// The name of the stage that opens it; empty when there is none.
std::string judgeIsOpenHit(const Database& database, Feature feature);
/// The diamonds that open it early.
int unlockPrice(const Database& database, Feature feature);

/// The feature that gates a scene.
std::optional<Feature> judgeIsEnter(std::string_view sceneName);
bool hasEntered(const User& user, Feature feature);
/// True the first time, when the server has to be told.
bool markEntered(User& user, Feature feature);

}  // namespace ms::PublicMethod
