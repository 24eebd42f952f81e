/*
 * Reads general settings, player data, costs, name lists and the test mode's data. The rows are
 * plain records with nothing derived from them, and every field declared here is required except
 * `vipLv` of a function's condition. A row that lacks a required field therefore stops the load
 * with a fault.
 */
#include "app/db/Database.h"
#include "app/db/PlayerRows.h"
#include "app/db/TestModeRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

DB_ROW(Globle) {
    DB_NEED(nextGas, buyGas, expansionCost, expansionNum, skillPoints, skillPointsCost, skillPointsRecovery);
    DB_NEED(resetNum, resetCost, code, buildDiamond, buildGold, equipBagSize, itemBagSize, friendsMax, fristSkillPo);
    DB_NEED(gasGift, gasInterval, honorLimit, initialGas, joinCD, upgradeGas);
}

DB_ROW(PlayData) {
    DB_NEED(player, tankLimit, goldMineLimit, tankRecovery, addition);
}

DB_ROW(DefenCoeff) {
    DB_NEED(hpCoeff, repairCoeff);
}

DB_ROW(OpenFunctionCond) {
    DB_NEED(code, type, task, diamond);
    DB_MAY(vipLv);
}

DB_ROW(CostStep) {
    DB_NEED(exp, lvup_cost, lvup_exp, sell);
}

DB_ROW(TestGeneral) {
    DB_NEED(id, lv, star, gradeIndex, activeSkillID, skills);
}

DB_ROW(TestBase) {
    DB_NEED(batteryLv, conLv, gunLv, hpLv, repairLv, spartaLv);
}

DB_ROW(TestVolume) {
    DB_NEED(bgm, se);
}

DB_ROW(TestEnergy) {
    DB_NEED(count, cd, now);
}

DB_ROW(TestMode) {
    DB_NEED(name, icon, lv, exp, vipLv, money, diamond, power, defense, Newbie_Count, initialTask, taskID, useGold);
    DB_NEED(currBase, volume, energy, heros, teams, task, position, bases);
}

void loadPlayerTables(const Loader& loader, Database& database) {
    loader.load("Globle", database.globle);
    loader.load("player", database.playData);
    loader.load("defenCoeff", database.defenCoeff);
    // The string is the file's name, so this reads db/function.json; changing it to match the
    // member would make the loader look for another file.
    loader.load("function", database.openFunctionCond);
    loader.load("Cost", database.cost);
    loader.load("firstName", database.firstName);
    loader.load("lastName", database.lastName);
    loader.load("TestMode", database.testMode);
}

}  // namespace ms::db
