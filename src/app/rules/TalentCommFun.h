#pragma once

#include "app/db/Database.h"
#include "app/user/Loadout.h"

namespace ms {

/// The talent numbers that the game reads, each with the way its value applies.
enum class Talent {
    machineGunAttack = 1,  ///< added
    machineGunRate = 2,    ///< cooldown / (1 + t)
    missileAttack = 3,     ///< added
    missileRate = 4,       ///< cooldown / (1 + t)
    controlBonus = 5,      ///< share
    hullArmour = 6,        ///< added
    repairRate = 7,        ///< period / (1 + t)
    repairAmount = 8,      ///< share
    upgradeCost = 9,       ///< discount
    remouldCost = 10,      ///< discount
    laserChance = 11,      ///< share
    shieldChance = 12,     ///< share
    generalAttack = 13,    ///< added
    generalRate = 14,      ///< interval / (1 + t)
    generalCharge = 15,    ///< added
    equipType5 = 17,       ///< share, like the next four
    equipType2 = 18,
    equipType4 = 19,
    equipType3 = 20,
    equipType1 = 21,
    seatBonus = 22,      ///< share
    stageGold = 25,      ///< share
    chestSeconds = 27,   ///< added
    endlessDrops = 28,   ///< added
    endlessScore = 29,   ///< share
    activityGold = 31,   ///< share
    energyPeriod = 32,   ///< factor
    generalArmour = 41,  ///< share, like the next four
    generalShellPower = 42,
    generalGunPower = 43,
    generalRepair = 44,
    mineYield = 45,
};

}  // namespace ms

/// Reads a list of learnt talents: `user.talent`, or `loadout.talent` for either side of a battle.
namespace ms::TalentCommFun {

const db::TalentRow* getTalentInfo(const Database& database, Talent talent);
/// The learnt entry, or null.
const TalentLevel* judgeIsExist(const Database& database, const Talents& learnt, Talent talent);
/// The value at the learnt level; 0 when the talent is not learnt.
double getTalentVale(const Database& database, const Talents& learnt, Talent talent);

/// value + value * t
double withShare(const Database& database, const Talents& learnt, Talent talent, double value);
/// period / (1 + t): the cooldowns, intervals and repair period that a talent shortens.
double withRate(const Database& database, const Talents& learnt, Talent talent, double period);
/// price - price * t, rounded up
int withDiscount(const Database& database, const Talents& learnt, Talent talent, int price);

}  // namespace ms::TalentCommFun
