#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/db/Database.h"
#include "app/user/User.h"

// Intensifying, advancing, making and selling equipment: what the forge's screens show and the server applies.

namespace ms::PublicMethod {

/// The intensify level that a total experience reaches: the number of thresholds at or below it.
int intensifyLevel(const db::Equip& row, int exp);
/// The level at which no more can be fed.
int intensifyCap(const db::Equip& row);

/// The gold that one piece sells for, whatever its level; a material sells by the unit.
int sellPrice(const db::Equip& row);

/// The items of that code that no general wears.
int spareItems(const User& user, std::string_view equipCode);
/// What the player holds of an ingredient: an item counts only when nobody wears it.
int ingredientHeld(const User& user, const Database& database, const db::Ingredient& need);
/// The gold of a recipe: the sum of each ingredient's count times its unit price.
int recipeGold(std::span<const db::Ingredient> recipe);
/// Every ingredient is held in its full count.
bool hasIngredients(const User& user, const Database& database, std::span<const db::Ingredient> recipe);

}  // namespace ms::PublicMethod
