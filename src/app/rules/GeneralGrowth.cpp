/*
 * Works out a general's level cap, star cost, class advance and refunds, and the price of
 * refilling skill points. The general's own row drives the first three, with his star and class
 * index used as positions counted from 1 in its lists. The advance check compares the codes he
 * wears with the recipe at his current class.
 */
#include "app/rules/GeneralGrowth.h"

#include <algorithm>
#include <cmath>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/PlayerRows.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Numbers.h"
#include "engine/base/OneBased.h"

namespace ms::PublicMethod {
namespace {

// More than any bag holds; keeps the cast to a count defined.
constexpr double kMostRefund = 1e9;

}  // namespace

int maxHeroLevel(const Database& database, const Hero& hero) {
    const db::Gun* row = database.guns.find(hero.id);
    if (!row) return hero.lv;
    // A max_lv of 80 with 60 experience entries gives 60. Without a row, the current level serves
    // as the cap.
    return std::min(row->max_lv, static_cast<int>(row->lvexp.size()));
}

std::optional<db::ItemCount> starCost(const Database& database, const Hero& hero) {
    const db::Gun* row = database.guns.find(hero.id);
    const db::ItemCount* tokens = row ? findNth(row->material, hero.star) : nullptr;
    if (!tokens || !database.material.find(tokens->code)) return std::nullopt;
    return *tokens;
}

bool hasHigherClass(const Database& database, const Hero& hero) {
    const db::Gun* row = database.guns.find(hero.id);
    const db::ClassColor* current = row ? findNth(row->color, hero.gradeIndex) : nullptr;
    // Looks at the whole list rather than just the next entry, so the order of the classes does
    // not matter.
    return current && std::ranges::any_of(row->color, [&](const db::ClassColor& other) { return other > *current; });
}

bool hasNewClass(const User& user, const Database& database, const Hero& hero) {
    const db::Gun* row = database.guns.find(hero.id);
    const auto* consumed = row ? findNth(row->advanced, hero.gradeIndex) : nullptr;
    const std::vector<std::string> worn = wornCodes(user, hero);
    if (!consumed || std::ssize(worn) < kEquipSlots) return false;
    std::vector<std::string> needed;
    for (const db::Ingredient& entry : *consumed) needed.push_back(entry.code);
    // Order is ignored but repeats count: A, A, B does not match A, B, B.
    return std::ranges::is_permutation(worn, needed);
}

std::vector<Reward> advanceRefunds(const Database& database, const std::vector<EquipItem>& consumed) {
    double totalExp = 0;
    std::vector<const db::MaterialReturn*> entries;
    // The total has to be complete before any refund is computed, since each entry takes its share
    // of the whole sum. Items never intensified add neither experience nor an entry.
    for (const EquipItem& item : consumed) {
        const db::Equip* row = database.equip.find(item.equipCode);
        if (item.intensifyLv <= 0 || !row) continue;
        totalExp += item.intensifyExp;
        if (!row->materialReturn.empty()) entries.push_back(&row->materialReturn.front());
    }
    std::vector<Reward> refunds;
    for (const db::MaterialReturn* back : entries) {
        const db::Material* material = database.material.find(back->code);
        if (!material || !material->strengThenCost || material->strengThenCost->exp <= 0) continue;
        // A total of 500 at proportion 0.5, with a material worth 100, gives 2.5 and so 2 pieces.
        // Rounding first keeps a result that lands a hair under a whole number from losing a
        // piece.
        const double amount = std::floor(roundTo14Digits(totalExp * back->proportion / material->strengThenCost->exp));
        refunds.push_back(Reward::material(back->code, static_cast<int>(std::clamp(amount, 0.0, kMostRefund))));
    }
    return refunds;
}

int missingSkillPoints(const User& user, const Database& database) {
    // A pool already above the full amount counts as missing none, so the refill price never turns
    // negative.
    return std::max(0, database.globle->skillPoints - user.skillPointNum);
}

int skillRefillPrice(const User& user, const Database& database) {
    return missingSkillPoints(user, database) * database.globle->skillPointsCost;
}

}  // namespace ms::PublicMethod
