#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"

// The campaign, elite and activity stages, and what their screens show.
namespace ms::db {

/// Kill categories beside the generals' type numbers.
inline constexpr int kKillByCold = 6;
inline constexpr int kKillByFire = 7;
inline constexpr int kKillByBomb = 50;

namespace star {

/// Met by any win.
struct Pass {};
struct Kills {
    int count = 0;
};
/// Lost once this many friendly units are.
struct ProtectFriends {
    int losses = 0;
};
struct DefeatBoss {};
/// Lost with the first friendly unit.
struct ProtectGeneral {
    std::string resCode;
};
struct Survive {
    double seconds = 0;
};
/// `killId` is `kKillByCold`, `kKillByFire` or `kKillByBomb`.
struct ElementKills {
    int killId = 0;
    int count = 0;
};
struct ClearInTime {
    int firstWave = 0;
    int lastWave = 0;
    double seconds = 0;
};
struct RecommendedTeam {};
struct GeneralKills {
    int generalType = 0;
    int count = 0;
};

}  // namespace star

using StarCondition =
    std::variant<star::Pass, star::Kills, star::ProtectFriends, star::DefeatBoss, star::ProtectGeneral, star::Survive,
                 star::ElementKills, star::ClearInTime, star::RecommendedTeam, star::GeneralKills>;

/// A factor on the monsters for a range of the player's power less the recommended power.
struct StrengthBand {
    double low = 0;
    double high = 0;
    double factor = 1;
};

/// Won when the wave after `wave` starts within `seconds`.
struct TimedChest {
    int diamonds = 0;
    double seconds = 0;
    int wave = 0;
};

struct WinConditions {
    std::optional<int> dead;  ///< The battle is lost when the friendly losses reach this.
    std::optional<int> kill;  ///< It is lost when it ends with fewer kills.
};

/// What the battle and the result boxes read of any stage.
struct StageBase {
    std::string code;
    int id = 0;
    std::optional<int> index;  ///< Names the hints shown after the battle.
    std::string name;
    std::string desc;
    std::optional<int> passId;  ///< The campaign stage that must have a star first.
    int consume = 0;

    std::string worldcode;  ///< Names the stage script and the mothership skill row.
    std::string map = "map01";
    std::string sparta = "spart_11";  ///< Empty for a stage without a rush.
    double getgold = 0;               ///< Worth of a coin knocked out during the rush.
    double fightingCap = 0;
    std::vector<StrengthBand> monsterHp;
    std::vector<StrengthBand> monsterDam;
    std::vector<std::string> monsters;
    WinConditions winConditions;

    int gold = 0;
    int victoryPlayerExp = 0;
    int victoryGunsExp = 0;
    int losePlayerExp = 0;
    int loseGunsExp = 0;
    std::vector<std::vector<std::string>> drop;  ///< Drop codes of each result chest.
    std::vector<int> doubleDrop;                 ///< Diamond prices of the second and third chest.
    std::vector<std::string> willFall;
};

enum class StageType { campaign = 0, elite = 1, firstBattle = 2 };

struct Stage : StageBase {
    StageType type = StageType::campaign;
    std::optional<int> taskpage;  ///< Its chapter.
    int playerLv = 0;
    double defenseCap = 0;
    int exp = 0;
    std::optional<int> number;  ///< An elite stage's plays per day.
    std::array<StarCondition, 3> stars;
    std::vector<int> fitGuns;  ///< Recommended general types.
    std::vector<TimedChest> limitDrop;
};

struct ActivityStage : StageBase {
    std::string level;
    std::optional<double> attack;  ///< Damage of one swipe.
    int star2 = 0;                 ///< Kills needed for the second star.
    int star3 = 0;
};

struct ActivitySeries {
    struct Difficulty {
        std::string label;
        std::string activity;
    };

    std::string code;
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    std::string startTime;
    int consume = 0;
    int number = 0;         ///< Plays per day.
    std::vector<int> time;  ///< Weekdays on which it is open; 0 is Sunday.
    std::vector<Difficulty> activeGroup;
    std::optional<int> passId;
};

/// One page of the chapter map; its last stage is the boss stage.
struct StageGroup {
    std::string name;
    int star = 0;
    std::vector<std::string> list;
};

using Chapter = std::vector<StageGroup>;

/// Where the icons of a map page stand.
using MapLayout = std::vector<Vec2>;

struct StarDescription {
    int id = 0;  ///< A general type.
    std::string des;
};

/// A new-monster card, which is also a page of the monster book.
struct Introduction {
    int code = 0;
    bool isEnemy = true;
    int style = 1;  ///< The book's tab.
    int order = 1;
    std::optional<int> taskindex;  ///< The stage gate that opens its page.
    std::string name;
    std::string describe;
    std::vector<std::string> character;  ///< Traits, a line each.
    std::string viewpic;                 ///< Empty for none.
    std::string NPCcode;                 ///< The general who counters it; empty for none.
    double delay = 0;
};

}  // namespace ms::db
