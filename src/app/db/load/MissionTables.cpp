#include "app/db/Database.h"
#include "app/db/MissionRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

DB_ENUM(MissionClass, daily, unlisted4)

DB_ROW(Mission) {
    DB_NEED(id, missionClasses, missionName, missionDescription, type);
    DB_MAY(taskNum, typeNum, tableCode, systemScene, rewardGold, rewardDiamond, rewardEnergy, collide, playerExp);
    DB_MAY(rewardGoodsCode, rewardEquipCode, dropEquipCode, dropGoodsCode, showTime, missionTime, lvRequirements);
    DB_MAY(after);
}

DB_TUPLE(MonthDay) {
    DB_NEED(month, day);
}

DB_ROW(DayCheck) {
    DB_NEED(dayCheckID, dayCheckDate, dayReward);
    DB_MAY(rewardDoubleVip, rewardDouble);
}

DB_ROW(CheckBox) {
    DB_NEED(id, checkDays, month, type);
    DB_MAY(reward01, reward02, reward03, reward04, reward05, typeDesc, resetTime);
}

DB_ENUM(CarnivalType, recharge, playerLevel)

DB_ROW(CarnivalTask) {
    DB_NEED(name, des, type, carnivalNum, reward, day, duration);
}

DB_ROW(CarnivalDay) {
    DB_NEED(day, carnivalGroup);
}

void loadMissionTables(const Loader& loader, Database& database) {
    loader.load("Mission", database.tasks2);
    loader.load("dayCheck", database.dayCheck);
    loader.load("check", database.check);
    loader.load("carnival", database.carnival);
    loader.load("carnivalMain", database.carnivalMain);
}

}  // namespace ms::db
