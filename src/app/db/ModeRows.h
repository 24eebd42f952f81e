#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// The endless mode, the rush, the arena and the expedition.
namespace ms::db {

struct PowerRange {
    double low = 0;
    double high = 0;
};

struct EndlessBand {
    double hp = 1;
    double speed = 1;
    std::vector<int> waves;  ///< Positions in `MonsterWave`, from 1; one is drawn.
};

struct Endless {
    std::string name;
    std::string desc;
    std::string map = "map01";
    std::string sparta = "spart_11";
    std::vector<EndlessBand> band;
};

/// The band at which an endless run would start, by the player's power.
struct JumpWave {
    std::vector<PowerRange> fightBand;
    std::vector<int> jumpBand;
};

struct Debris {
    std::string code;
    std::string debrisRes;
};

struct Sparta {
    std::string code;
    double acceptCond = 0;  ///< Energy that fills the bar.
    double getgold = 0;
    std::string map;
    int taskTime = 0;
};

/// What a battle between two motherships reads of the arena or of an expedition stage.
struct DuelRules {
    std::string map = "map01";
    double time = 0;
    double ratio = 1;  ///< On the attack of guns and stations.
    double callAtk = 1;
    double callHp = 1;
    double callrepair = 1;
};

struct RankReward {
    int firstRank = 0;
    int lastRank = 0;
    int amount = 0;
    int itemId = 0;  ///< Only in the list of item rewards.
};

/// An amount for each way that a fight can end.
struct ByOutcome {
    int win = 0;
    int loss = 0;
    int draw = 0;
};

struct Arena : DuelRules {
    std::string code;
    std::string name;
    std::string desc;
    std::string explain;
    ByOutcome rewardGold;
    ByOutcome rewardCoin;
    std::vector<RankReward> rewardRanking1;  ///< Gold.
    std::vector<RankReward> rewardRanking2;  ///< Diamonds.
    std::vector<RankReward> rewardRanking3;  ///< An item.
    int number = 0;                          ///< Challenges per day.
    int battleCD = 0;
    int cleanCost = 0;
    std::vector<int> battleNumCost;
    int PvpCircle = 0;
    int rewardTime = 0;
};

struct ArenaEvent {
    int eventID = 0;
    std::optional<PowerRange> fighting;
    std::string wave;      ///< Names a stage script.
    std::string propTask;  ///< Names a mothership skill row.
    std::optional<double> weaknessTime;
    double weaknessRatio = 1;
    std::vector<int> weaknessGroup;
};

struct WeakPoint {
    std::string monster;
    Vec2 place;  ///< x counts inwards from the ship's own screen edge.
};

struct WeaknessGroup {
    int id = 0;
    std::vector<WeakPoint> group;
};

struct CrusadeStage : DuelRules {
    int order = 0;
    std::string name;  ///< One character a line.
    std::string passModel;
    int type = 0;
    PowerRange fightingRange;
    std::string propTask = "Pvp01";
    int pieceId = 0;
    int pieceCount = 0;
    std::vector<std::string> reward;  ///< Drop codes.
};

struct Crusade {
    std::string desc;
    int number = 0;  ///< Runs per day.
    std::vector<CrusadeStage> crusade01;
};

}  // namespace ms::db
