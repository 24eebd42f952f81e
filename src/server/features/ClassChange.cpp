/*
 * Moves a general to another class and then brings his skills and worn items into line with it.
 * The class is written first, because the skill limits are worked out from `hero.gradeIndex`.
 * Skills and equipment are then fitted in place on the same user and hero.
 */
#include "server/features/ClassChange.h"

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Inventory.h"

namespace ms::server {
namespace {

// Levels are only ever lowered here, and a skill without a row keeps its level. An active skill
// that is gone or has sunk to level 0 is deselected.
void fitSkills(const Database& database, Hero& hero) {
    for (SkillLevel& skill : hero.skills) {
        if (const db::GunSkill* row = database.gunSkill.find(skill.skillID))
            skill.skillLv = std::min(skill.skillLv, topSkillLevel(*row, hero));
    }
    const auto active = std::ranges::find(hero.skills, hero.activeSkillID, &SkillLevel::skillID);
    if (active == hero.skills.end() || active->skillLv == 0) hero.activeSkillID = 0;
    PublicMethod::unlockSkills(database, hero);
}

void takeOffMisfits(User& user, const Database& database, const Hero& hero) {
    const auto worn = user.equip.find(hero.index);
    if (worn == user.equip.end()) return;
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        int& index = worn->second[slot];
        const EquipItem* item = index != 0 ? user.findItem(index) : nullptr;
        // Only the slot is emptied; the item itself stays among the user's items.
        if (item && !PublicMethod::fitsSlot(database, hero, slot, *item)) index = 0;
    }
}

}  // namespace

int topSkillLevel(const db::GunSkill& row, const Hero& hero) {
    // With `star` of 1, 3 and 5, class 3 allows level 2.
    return static_cast<int>(std::ranges::count_if(row.star, [&](int grade) { return grade <= hero.gradeIndex; }));
}

void changeClass(User& user, const Database& database, Hero& hero, int grade) {
    const db::Gun& row = database.guns.at(hero.id);
    // The inner `max` keeps the upper bound at 1 when the row has no colors, since `std::clamp`
    // needs bounds in order.
    hero.gradeIndex = std::clamp(grade, 1, std::max(1, static_cast<int>(row.color.size())));
    fitSkills(database, hero);
    takeOffMisfits(user, database, hero);
}

}  // namespace ms::server
