/*
 * Reads guns, their resources, skills and talents, plus the single starting task. Rows are records
 * whose fields are found by name, while tuples are lists whose entries are taken in the order the
 * fields are named. The load function fills one table after another and treats the starting task
 * apart, since it is one row and not a table.
 */
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/SkillRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

// The order of the names is the format: in [10, 2, 5, 1, 1, 3] the 10 becomes `atk` and the 3
// `recovery`. Swapping two names would swap their values without any fault.
DB_TUPLE(Attributes) {
    DB_NEED(atk, atkSpeed, defense, gunPower, shellPower, recovery);
}

DB_TUPLE(ClassColor) {
    DB_NEED(color, plus);
}

DB_TUPLE(SeatBonus) {
    DB_NEED(kind, bonus);
}

DB_TUPLE(Pieces) {
    DB_NEED(materialId, count);
}

DB_ROW(Gun) {
    DB_NEED(id, type, forceType, faction, star, max_lv, resCode, style);
    DB_NEED(atk, atkSpeed, defense, gunPower, shellPower, recovery, lvexp, bullet);
    DB_NEED(color, addNature, equip, advanced, starRadio, platform, material, goldMine);
    DB_MAY(gunPlace, passId, pieces, next, xskill, xskillSound, attackSound, introduce, property);
    DB_MAY(lvupMaterial, powerType);
}

DB_ROW(GunRes) {
    DB_NEED(name, res, res_xml, hero_res);
    DB_MAY(attackSpeed, expert, force, gunstpye, nickname, wordsOne, wordsTwo, xskillDes, xskillName);
}

DB_ROW(GunStorage) {
    DB_NEED(bulletEnergy, controlRecoverEnergy, recoverEnergy, layer, bulletLimit, xskillBullet, bulletTime);
    DB_NEED(xskillSpeed);
    DB_MAY(equipSpeed, ratio, skillBgEff, speedRatio);
}

DB_ROW(HeroAttr) {
    DB_NEED(attr, desc, name);
}

DB_ROW(GunTry) {
    DB_NEED(motherCode, hpLv, batteryLv, conLv, gunLv, repairLv);
    DB_NEED(guns, star, starLv, gradeIndex, gunskillId, gunskillLv, world);
}

DB_ROW(InitialTask) {
    DB_NEED(motherCode, hpLv, batteryLv, conLv, gunLv, repairLv);
    DB_NEED(taskID, gunCode, lv, gradeIndex, star, place, gunskillId, gunskillLv);
}

DB_TUPLE(ChanceBullet) {
    DB_NEED(code, probability);
}

DB_ROW(TeamBuffs) {
    DB_MAY(allSpeed, allRecEn, allArmor, allAttack, allRep, allGun, allPao);
}

DB_ROW(GunSkill) {
    DB_NEED(id, name, describe, icon, star, lvDes, lvPiece, lvCost);
    DB_MAY(chanceBullet, replaceBullet, storage, addBuff, diamond, gold);
}

DB_ENUM(TalentTree, assist, general)

DB_TUPLE(TalentNeed) {
    DB_NEED(id, level);
}

DB_ROW(TalentRow) {
    DB_NEED(id, talent, type, playerLv, levelCap, acton, name, desc, unit, icon);
    DB_MAY(preTalent, effect);
}

DB_ROW(Skill) {
    DB_NEED(name, desc, type, arg);
}

void loadGunTables(const Loader& loader, Database& database) {
    loader.load("Guns", database.guns);
    loader.load("GunsRes", database.gunsRes);
    loader.load("GunsStorage", database.gunsStorage);
    loader.load("HeroAttr", database.heroAttr);
    loader.load("gunsTry", database.gunsTry);
    std::vector<InitialTask> first;
    loader.load("fristworld", first);
    // An empty list would leave `front` nothing to give. The check runs after the loader has
    // finished with the file, so it has to name the file itself.
    if (first.size() != 1) throw Error("db/fristworld.json: holds {} rows instead of one", first.size());
    // The row is moved out of the local vector, so `first` must not be read after this.
    database.initialTask = std::make_shared<const InitialTask>(std::move(first.front()));
    loader.load("gunSkill", database.gunSkill);
    loader.load("talent", database.talent);
    loader.load("Skills", database.skills);
}

}  // namespace ms::db
