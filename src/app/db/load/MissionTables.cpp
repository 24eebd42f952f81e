/*
 * Reads missions, daily checks and carnival tasks. Most tables load straight from their files, but
 * two things need more work. A daily reward is a list whose second entry changes form with its
 * first, and the carnival list is turned into a table keyed by code.
 */
#include "app/db/Database.h"
#include "app/db/MissionRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

DB_ENUM(MissionClass, daily, unlisted4)

DB_ROW(Mission) {
    DB_NEED(missionClasses, missionName, missionDescription, type);
    DB_MAY(taskNum, typeNum, tableCode, systemScene, rewardGold, rewardDiamond, rewardEnergy, collide, playerExp);
    DB_MAY(rewardGoodsCode, rewardEquipCode, dropEquipCode, dropGoodsCode, showTime, missionTime, lvRequirements);
}

DB_TUPLE(MonthDay) {
    DB_NEED(month, day);
}

namespace {

enum class DayRewardKind { gold = 1, diamonds, token, shards, equipment };

/// [kind, amount] for gold and diamonds; [kind, [code, count]] for an item.
struct DayReward {
    Reward& reward;
};

DB_ENUM(DayRewardKind, gold, equipment)

void read(const Value& value, DayReward& field) {
    Fields in(value, Value::Kind::list);
    DayRewardKind kind{};
    in.need("kind", kind);
    // The kind decides how the next entry is read, so it comes first. [1, 500] becomes 500 gold
    // and [5, ["a", 2]] becomes equipment "a" with a count of 2; kinds 3 and 4 both become
    // materials.
    if (kind == DayRewardKind::gold || kind == DayRewardKind::diamonds) {
        int amount = 0;
        in.need("value", amount);
        field.reward = kind == DayRewardKind::gold ? Reward::gold(amount) : Reward::diamond(amount);
    } else {
        ItemCount item;
        in.need("value", item);
        field.reward = kind == DayRewardKind::equipment ? Reward::equipment(item.code, item.count)
                                                        : Reward::material(item.code, item.count);
    }
    // Refuses a third entry, which would otherwise go unnoticed.
    in.finish();
}

}  // namespace

DB_ROW(DayCheck) {
    DB_NEED(dayCheckID, dayCheckDate);
    // The wrapper refers to `row.dayReward`, so reading it writes the row directly; its type is
    // what selects the list form above.
    DayReward reward{row.dayReward};
    in.need("dayReward", reward);
    DB_MAY(rewardDoubleVip, rewardDouble);
}

DB_ROW(CheckBox) {
    DB_NEED(checkDays, month, type);
    DB_MAY(reward01, reward02, reward03, reward04, reward05, typeDesc, resetTime);
}

DB_ENUM(CarnivalType, recharge, playerLevel)

DB_ROW(CarnivalTask) {
    DB_NEED(code, name, des, type, carnivalNum, reward, day, duration);
}

DB_ROW(CarnivalDay) {
    DB_NEED(day, carnivalGroup);
}

void loadMissionTables(const Loader& loader, Database& database) {
    loader.load("Mission", database.tasks2);
    loader.load("dayCheck", database.dayCheck);
    loader.load("check", database.check);
    // A list, found by code: the first of two rows with one code is the one found.
    std::vector<CarnivalTask> carnival;
    loader.load("carnival", carnival);
    // The rows were loaded into a vector, so the loader has not named this table as it does the
    // others that take a name.
    database.carnival.setName("carnival");
    for (CarnivalTask& task : carnival) {
        // Copied, because the task is moved away in the same call that takes its code.
        std::string code = task.code;
        if (!database.carnival.contains(code)) database.carnival.put(std::move(code), std::move(task));
    }
    loader.load("carnivalMain", database.carnivalMain);
}

}  // namespace ms::db
