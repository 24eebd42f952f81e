/*
 * Tests and counts what the player can do now, reading the user record and the content tables
 * without changing either. Tests for a single general or row, such as `canRecruit`, feed the
 * counting functions, and `judgeGunOperation` adds those up for the generals. When the general or
 * skill under test lacks its row, the answer is no rather than an error.
 */
#include "app/rules/Hints.h"

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/Bag.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Numbers.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"

namespace ms::PublicMethod {
namespace {

template <class List, class Test>
int countOf(const List& list, Test passes) {
    return static_cast<int>(std::ranges::count_if(list, passes));
}

}  // namespace

// The row's `gate` is compared with the number of entries in `user.task`. With gate 5, four
// entries give 0; five give 1 if the last is cleared and the bag holds any material; six give the
// number of mothership material stacks.
int judgeBaseIsUpgrade(const User& user, const Database& database, PartKind part) {
    const int level = user.base()[part].lv;
    if (!user.locks()[stationOf(part)] || level >= maxPartLevel(user, database, part)) return 0;
    const db::PartLevel* next = getNextLvCond(user, database, part, level + 1);
    const int records = static_cast<int>(user.task.size());
    if (!next || next->gate > records) return 0;

    // The two passing branches of the stage gate count differently, and the hint keeps that.
    if (next->gate == records) {
        // `records > 0` must be tested first: gate 0 with no entries gets here, and an empty map
        // has no last entry.
        const bool lastCleared = records > 0 && user.task.rbegin()->second.cleared();
        return lastCleared && !user.material.empty() ? 1 : 0;
    }
    return countOf(user.material, [&](const MaterialStack& stack) {
        const db::Material* row = database.material.findById(stack.materialId);
        return row && row->type == db::MaterialType::mothership;
    });
}

// The same stacks count again for each part that passes: two parts past their gates with three
// mothership stacks give 6, not the number of possible upgrades.
int judgeIsBaseUpgrade(const User& user, const Database& database) {
    int sum = 0;
    for (const PartKind part : kPartKinds) sum += judgeBaseIsUpgrade(user, database, part);
    return sum;
}

int campVacancy(const User& user) {
    return countOf(kSeats, [&](Seat seat) { return user.locks()[stationOf(seat)] && !user.heroAt(seat); });
}

bool canRecruit(const User& user, const Database& database, const db::Gun& row) {
    // A general without soul pieces asks for none.
    if (row.pieces && getMaterialNum(user, row.pieces->materialId) < row.pieces->count) return false;
    if (row.passId && !clearance(user, *row.passId)) return false;
    // Compares types, not ids, so owning any general of this type rules the row out. An owned
    // general whose row is missing blocks nothing.
    return std::ranges::none_of(user.heros, [&](const auto& entry) {
        const db::Gun* owned = database.guns.find(entry.second.id);
        return owned && owned->type == row.type;
    });
}

int judgeIsRecruit(const User& user, const Database& database) {
    return countOf(database.guns, [&](const db::Gun& row) { return canRecruit(user, database, row); });
}

// The token list is read at the general's current star; without an entry there the answer is no.
bool judgeIs_Advanced(const User& user, const Database& database, const Hero& hero) {
    const db::Gun* row = database.guns.find(hero.id);
    const db::ItemCount* tokens = row ? findNth(row->material, hero.star) : nullptr;
    return tokens && getMaterialNum(user, database, tokens->code) >= tokens->count;
}

int isUpgradeStar(const User& user, const Database& database) {
    return countOf(user.heros, [&](const auto& entry) { return judgeIs_Advanced(user, database, entry.second); });
}

bool hasEquip(const User& user, const Database& database, const Hero& hero) {
    return isCanWear(user, database, hero) != nullptr;
}

std::optional<int> classAdvanceCost(const User& user, const Database& database, const Hero& hero) {
    const db::Gun* row = database.guns.find(hero.id);
    const auto* needs = row ? findNth(row->advanced, hero.gradeIndex) : nullptr;
    const std::vector<std::string> worn = wornCodes(user, hero);
    if (!needs || std::ssize(worn) < kEquipSlots) return std::nullopt;

    int gold = 0;
    for (const std::string& code : worn) {
        // Each worn item must be among the needs, and one that is not leaves the whole without a
        // price. Five matches at 100 gold each cost 500.
        const auto need = std::ranges::find(*needs, code, &db::Ingredient::code);
        if (need == needs->end()) return std::nullopt;
        gold += need->gold;
    }
    return gold;
}

bool judgeIsAdvanced(const User& user, const Database& database, const Hero& hero) {
    const std::optional<int> cost = classAdvanceCost(user, database, hero);
    // Tests whether there is a price, not whether it is above 0, so a price of 0 still reaches
    // `isEnough`.
    return cost && isEnough(user, *cost, Currency::gold);
}

int judgeGunOperation(const User& user, const Database& database) {
    int count = judgeIsRecruit(user, database) + isUpgradeStar(user, database);
    // Both tests can hold for one general, who then adds 2.
    for (const auto& [index, hero] : user.heros)
        count += judgeIsAdvanced(user, database, hero) + hasEquip(user, database, hero);
    return count;
}

bool judgeisSkillUpgrage(const User& user, const Database& database, const Hero& hero) {
    return std::ranges::any_of(hero.skills, [&](const SkillLevel& skill) {
        const db::GunSkill* row = database.gunSkill.find(skill.skillID);
        if (!row) return false;
        const int* points = findNth(row->lvPiece, skill.skillLv);
        // Points are read at the current level and the grade at the next one: level 3 takes the
        // third cost and the fourth grade. Widening before the addition keeps the largest `int`
        // from overflowing.
        const int* grade = findNth(row->star, std::int64_t{skill.skillLv} + 1);
        return points && grade && *points <= user.skillPointNum && *grade <= hero.gradeIndex;
    });
}

int activityNum(const User& user) {
    int attempts = 0;
    for (const auto& [id, left] : user.openActivity) attempts = cappedSum(attempts, left);
    return attempts;
}

// Looks at each entry by itself, not at the sum from `activityNum`, and stops at the first one
// above 0.
bool judgeIsComplete(const User& user) {
    return std::ranges::any_of(user.openActivity, [](const auto& entry) { return entry.second > 0; });
}

}  // namespace ms::PublicMethod
