#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ms::db {

/// Global constants. Times are minutes and prices diamonds, unless said otherwise.
struct Globle {
    /// The time that one energy point takes to come back, and the points that one purchase adds.
    int nextGas = 0;
    int buyGas = 0;
    /// The price of widening the friend list, and the places that it adds.
    int expansionCost = 0;
    int expansionNum = 0;
    /// The cap of skill points, the price of one, and the time that one takes to come back.
    int skillPoints = 0;
    int skillPointsCost = 0;
    int skillPointsRecovery = 0;
    /// Paid resets of an elite stage a day, and their prices.
    int resetNum = 0;
    std::vector<int> resetCost;

    // The rest is for the server.
    std::string code;
    int buildDiamond = 0;
    int buildGold = 0;
    int equipBagSize = 0;
    int itemBagSize = 0;
    int friendsMax = 0;
    int fristSkillPo = 0;
    int gasGift = 0;
    int gasInterval = 0;
    int honorLimit = 0;
    int initialGas = 0;
    int joinCD = 0;
    int upgradeGas = 0;
};

/// Lists by the player's level.
struct PlayData {
    /// The total experience that reaches the level.
    std::vector<int> player;
    /// The energy cap.
    std::vector<int> tankLimit;
    std::vector<int> goldMineLimit;
    std::vector<int> tankRecovery;
    std::vector<std::array<double, 6>> addition;
};

/// Weights of the power and defence formulas.
struct DefenCoeff {
    double hpCoeff = 0;
    double repairCoeff = 0;
};

/// When a feature opens.
struct OpenFunctionCond {
    /// The row's number; picks the icon in the win box.
    int code = 0;
    /// The feature's function number.
    int type = 0;
    /// The stage that opens it with its first star.
    int task = 0;
    /// The price of opening it sooner.
    int diamond = 0;
    std::optional<int> vipLv;
};

/// A step of the level cost table; nothing uses it yet.
struct CostStep {
    int exp = 0;
    int lvup_cost = 0;
    int lvup_exp = 0;
    int sell = 0;
};

}  // namespace ms::db
