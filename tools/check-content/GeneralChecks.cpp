/*
 * Holds the tables of generals, their art, charges, skills and talents to the resource files and
 * to the lengths that their lists owe each other. checkGenerals walks each table and opens one
 * RowCheck for each row, labelled with the table and the row's code or id, so that a fault points
 * at its row. The helpers then report through that RowCheck and go on, so one bad row does not
 * hide the next. The five loops do not depend on each other's order.
 */
#include <algorithm>

#include "app/db/BulletRows.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/ShipRows.h"
#include "app/db/SkillRows.h"
#include "app/db/StageRows.h"
#include "check-content/Checks.h"

namespace ms::check {
namespace {

constexpr std::string_view kFightSounds = "music/sound/fight/";

/// The frame of a class: its colour, and how far it has risen within the colour.
std::string frameOf(const db::ClassColor& grade) {
    // Colour 3 with plus 0 gives "frame3", with plus 2 it gives "frame3_2".
    return grade.plus == 0 ? fmt::format("frame{}", grade.color) : fmt::format("frame{}_{}", grade.color, grade.plus);
}

/// The stem of the buttons that choose the tree.
std::string_view treeName(db::TalentTree tree) {
    switch (tree) {
        case db::TalentTree::assist: return "assist";
        case db::TalentTree::guard: return "guard";
        case db::TalentTree::general: return "general";
    }
    // Reached only by a value outside the three trees. With no default in the switch, a compiler
    // that warns of unhandled enumerators points here when a tree is added.
    return "";
}

void checkGrowthLists(const RowCheck& row, const db::Gun& gun) {
    // A negative max_lv would wrap to a huge count here, which no list can match.
    const auto levels = static_cast<std::size_t>(gun.max_lv);
    row.length("atk", gun.atk, levels);
    row.length("atkSpeed", gun.atkSpeed, levels);
    row.length("defense", gun.defense, levels);
    row.length("gunPower", gun.gunPower, levels);
    row.length("shellPower", gun.shellPower, levels);
    row.length("recovery", gun.recovery, levels);
    row.length("lvexp", gun.lvexp, levels);
    // Equal neighbours pass: 0, 100, 100, 250 is sorted, while 100, 90 is reported.
    row.expect(std::ranges::is_sorted(gun.lvexp), "lvexp", "falls");
    row.notEmpty("bullet", gun.bullet);

    // The number of classes sets the length of the next three lists. An empty color would agree
    // with three empty lists, so it is reported by itself.
    row.notEmpty("color", gun.color);
    row.length("addNature", gun.addNature, gun.color.size());
    row.length("equip", gun.equip, gun.color.size());
    row.length("advanced", gun.advanced, gun.color.size());

    row.length("starRadio", gun.starRadio, gun.highestStar());
    row.length("platform", gun.platform, gun.highestStar());
    row.length("goldMine", gun.goldMine, gun.highestStar());
    // Stars count from 1: with a highest star of 5, both 0 and 6 are reported.
    row.expect(gun.star >= 1 && gun.star <= gun.highestStar(), "star", "lies outside the lists by star");
}

void checkGun(const RowCheck& row, const db::Gun& gun) {
    row.uniqueId("general", gun.id);
    checkGrowthLists(row, gun);
    row.resource("attackSound", kFightSounds, gun.attackSound);
    row.resource("xskillSound", kFightSounds, gun.xskillSound);
    row.resource("property", "data/enlist/", gun.property, ".png");
    row.resource("forceType", "data/enlist/forceType/", std::to_string(gun.forceType), ".png");
    for (const db::ClassColor& grade : gun.color) row.resource("color", "data/common/", frameOf(grade), ".png");
    // The folder argument ends in the start of the file name, so faction 2 asks for
    // data/enlist/heroInfo2.png.
    row.resource("faction", "data/enlist/heroInfo", std::to_string(static_cast<int>(gun.faction)), ".png");
}

void checkArt(const RowCheck& row, const db::GunRes& art) {
    // One stem names four pictures: these three sizes and the name plate below. The two actor
    // fields get no suffix, so they must carry their own extension.
    for (const char* size : {"_s.png", "_b.png", "_p.png"}) row.resource("res", "data/icon/hero/", art.res, size);
    row.resource("res", "data/icon/heroname/", art.res, ".png");
    row.resource("res_xml", "actor/hero/", art.res_xml);
    row.resource("hero_res", "actor/hero/", art.hero_res);
}

void checkCharge(const RowCheck& row, const db::GunStorage& charge) {
    row.notEmpty("bulletTime", charge.bulletTime);
    // The two lists run in parallel, one xskillBullet for each bulletTime.
    row.length("xskillBullet", charge.xskillBullet, charge.bulletTime.size());
    row.resource("skillBgEff", "actor/hero/", charge.skillBgEff);
}

void checkSkill(const RowCheck& row, const db::GunSkill& skill) {
    row.uniqueId("skill", skill.id);
    row.resource("icon", "actor/skill/", skill.icon, ".png");
    // The star list sets the number of levels. Without this return an empty one would make `levels
    // - 1` wrap round to a huge unsigned number.
    if (!row.notEmpty("star", skill.star)) return;
    const std::size_t levels = skill.star.size();
    row.length("lvDes", skill.lvDes, levels);
    // Pieces and costs belong to the steps between levels: 5 levels need 5 descriptions but 4
    // entries in lvPiece and lvCost.
    row.length("lvPiece", skill.lvPiece, levels - 1);
    row.length("lvCost", skill.lvCost, levels - 1);

    // An empty list means that the skill lacks the feature and passes; one that is given must
    // cover the levels.
    const auto byLevelIfAny = [&](std::string_view field, const auto& list) {
        if (!list.empty()) row.length(field, list, levels);
    };
    byLevelIfAny("chanceBullet", skill.chanceBullet);
    byLevelIfAny("replaceBullet", skill.replaceBullet);
    byLevelIfAny("storage", skill.storage);
    if (const auto& team = skill.addBuff) {
        // The braces copy the seven lists into one array, so they must share a type. A fault in
        // one of them is reported as "addBuff", without saying which.
        for (const auto& list : {team->allSpeed, team->allRecEn, team->allArmor, team->allAttack, team->allRep,
                                 team->allGun, team->allPao}) {
            byLevelIfAny("addBuff", list);
        }
    }
}

void checkTalent(const Database& database, const RowCheck& row, const db::TalentRow& talent) {
    row.uniqueId("talent", talent.id);
    row.uniqueId("talent number", talent.talent, "talent");
    // A longer list passes; only levels up to levelCap need an entry.
    row.expect(std::ssize(talent.acton) >= talent.levelCap, "acton", "is shorter than levelCap");
    row.resource("icon", "data/icon/genius/", talent.icon);
    for (const char* state : {"1.png", "2.png"}) row.resource("type", "data/genius/", treeName(talent.type), state);
    if (const auto& need = talent.preTalent) {
        // A talent that asks for level 5 of one capped at 3 could never be opened; asking for
        // exactly 3 is fine. The lookup counts on the loader having refused unknown ids.
        row.expect(need->level <= database.talent.atId(need->id).levelCap, "preTalent", "can never be met");
    }
}

}  // namespace

void checkGenerals(const Database& database, Report& report) {
    for (const auto& gun : database.guns) checkGun(report.row("Guns", gun.code), gun);
    for (const auto& art : database.gunsRes) checkArt(report.row("GunsRes", art.code), art);
    for (const auto& row : database.gunsStorage) checkCharge(report.row("GunsStorage", row.code), row);
    for (const auto& skill : database.gunSkill) checkSkill(report.row("gunSkill", skill.id), skill);
    for (const auto& talent : database.talent) checkTalent(database, report.row("talent", talent.code), talent);
}

}  // namespace ms::check
