#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/db/Reward.h"

namespace ms::db {

/// Classes 3 and 4 are accepted, and shown in no list.
enum class MissionClass { daily = 1, story, unlisted3, unlisted4 };

struct Mission {
    int id = 0;
    MissionClass missionClasses = MissionClass::daily;
    std::string missionName;
    std::string missionDescription;
    /// The task code: the counter that the mission listens to.
    int type = 0;
    std::optional<int> taskNum;
    /// Qualifiers that some task codes compare: a star, a level or a place; a stage or a boss.
    std::optional<int> typeNum;
    std::string tableCode;
    /// Where a tap on the unfinished mission leads; empty for nowhere.
    std::string systemScene;

    int rewardGold = 0;
    int rewardDiamond = 0;
    int rewardEnergy = 0;
    int collide = 0;
    int playerExp = 0;
    std::vector<ItemCount> rewardGoodsCode;
    std::vector<ItemCount> rewardEquipCode;
    /// Drop groups of a random equipment and a random material; empty for none.
    std::string dropEquipCode;
    std::string dropGoodsCode;

    std::string showTime;
    std::string missionTime;
    int lvRequirements = 1;

    /// A one-step mission is done at exactly 1: its counter is set, never summed.
    bool isComplete(double counter) const { return taskNum ? *taskNum <= counter : counter == 1; }
    /// The fixed rewards, in the order of the fields.
    std::vector<Reward> rewards() const;
};

struct MonthDay {
    int month = 0;
    int day = 0;
};

/// A day of the sign-in calendar.
struct DayCheck {
    /// 9MMDD
    int dayCheckID = 0;
    MonthDay dayCheckDate;
    Reward dayReward;
    /// The VIP level from which the reward is doubled.
    std::optional<int> rewardDoubleVip;
    /// A VIP level whose badge the tile shows as well.
    std::optional<int> rewardDouble;
};

/// A cumulative sign-in box.
struct CheckBox {
    int id = 0;
    int checkDays = 0;
    /// Gold, diamonds, two materials and an equipment.
    int reward01 = 0;
    int reward02 = 0;
    std::optional<ItemCount> reward03;
    std::optional<ItemCount> reward04;
    std::optional<ItemCount> reward05;
    int month = 0;
    int type = 0;
    std::string typeDesc;
    std::string resetTime;

    static constexpr int keyOf(int month, int box) { return 8000 + 10 * month + box; }
    std::vector<Reward> rewards() const;
};

enum class CarnivalType {
    recharge = 1,
    stage,
    generalLevel,
    arenaScore,
    generalStars,
    endlessWave,
    equipment,
    eliteStage,
    generalClass,
    skillUpgrades,
    partLevel,
    stageStars,
    generalsAtLevel,
    power,
    playerLevel,
};

struct CarnivalTask {
    std::string code;
    std::string name;
    std::string des;
    CarnivalType type = CarnivalType::recharge;
    /// The target alone, or a qualifier and then the target. Equipment is qualified by its star.
    std::vector<int> carnivalNum;
    std::vector<Reward> reward;
    int day = 0;
    int duration = 0;

    int qualifier() const { return carnivalNum.size() > 1 ? carnivalNum.front() : 0; }
    int target() const { return carnivalNum.empty() ? 0 : carnivalNum.back(); }
};

struct CarnivalDay {
    int day = 0;
    /// Three tabs of task codes.
    std::vector<std::vector<std::string>> carnivalGroup;
};

}  // namespace ms::db
