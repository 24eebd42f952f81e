/*
 * Answers the forge's questions about levels, prices and ingredients from database rows and the
 * player's bag. The recipe check asks for each ingredient's held amount, which in turn counts
 * unworn pieces for equipment and the material stock for other codes.
 */
#include "app/rules/Forge.h"

#include <algorithm>
#include <numeric>

#include "app/db/ItemRows.h"
#include "app/rules/Bag.h"

namespace ms::PublicMethod {

int intensifyLevel(const db::Equip& row, int exp) {
    // With thresholds 100 and 300, an experience of 299 gives level 1 and 300 gives level 2.
    return static_cast<int>(std::ranges::count_if(row.exp, [&](int threshold) { return threshold <= exp; }));
}

int intensifyCap(const db::Equip& row) {
    return static_cast<int>(row.exp.size());
}

int sellPrice(const db::Equip& row) {
    return row.price.empty() ? 0 : row.price.front();
}

int spareItems(const User& user, std::string_view equipCode) {
    return static_cast<int>(std::ranges::count_if(user.gunEquip, [&](const EquipItem& item) {
        return item.equipCode == equipCode && !judgeIsEquip(user, item);
    }));
}

int ingredientHeld(const User& user, const Database& database, const db::Ingredient& need) {
    if (database.equip.contains(need.code)) return spareItems(user, need.code);
    return getMaterialNum(user, database, need.code);
}

int recipeGold(std::span<const db::Ingredient> recipe) {
    // Two units at 50 and three at 10 come to 130; an empty recipe costs 0.
    return std::accumulate(recipe.begin(), recipe.end(), 0,
                           [](int sum, const db::Ingredient& need) { return sum + need.count * need.gold; });
}

bool hasIngredients(const User& user, const Database& database, std::span<const db::Ingredient> recipe) {
    return std::ranges::all_of(
        recipe, [&](const db::Ingredient& need) { return ingredientHeld(user, database, need) >= need.count; });
}

}  // namespace ms::PublicMethod
