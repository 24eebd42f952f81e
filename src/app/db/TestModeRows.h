#pragma once

#include <map>
#include <string>
#include <vector>

// The player record that the developers' test battle plays with.

namespace ms::db {

struct TestGeneral {
    std::string id;  ///< The code of its `Guns` row.
    int lv = 0;
    int star = 0;
    int gradeIndex = 0;
    int activeSkillID = 0;
    /// Skill id: level.
    std::map<int, int> skills;
};

/// A mothership's part levels.
struct TestBase {
    int batteryLv = 0;
    int conLv = 0;
    int gunLv = 0;
    int hpLv = 0;
    int repairLv = 0;
    int spartaLv = 0;
};

struct TestVolume {
    double bgm = 0;
    double se = 0;
};

struct TestEnergy {
    int count = 0;
    double cd = 0;
    double now = 0;
};

struct TestMode {
    std::string name;
    std::string icon;
    int lv = 0;
    int exp = 0;
    int vipLv = 0;
    int money = 0;
    int diamond = 0;
    int power = 0;
    int defense = 0;
    int Newbie_Count = 0;
    bool initialTask = false;
    /// The campaign stage that the test battle plays.
    int taskID = 0;
    bool useGold = false;
    std::string currBase;
    TestVolume volume;
    TestEnergy energy;
    std::vector<TestGeneral> heros;
    /// By seat, the general's place in `heros` (from 1), 0 for an empty seat.
    std::vector<int> teams;
    /// Stages with a chapter record, none of them starred.
    std::vector<int> task;
    /// By mothership, 1 for each open unit slot in station order.
    std::map<std::string, std::vector<int>> position;
    std::map<std::string, TestBase> bases;
};

}  // namespace ms::db
