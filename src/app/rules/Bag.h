#pragma once

#include <tuple>

#include "app/db/Database.h"
#include "app/user/User.h"

// What the player holds, the room that is left, and whether it covers a cost.

namespace ms {

enum class Currency { gold = 1, diamond, fragments };

/// The bag places that a gift takes: one for each piece of equipment, one stack for each material.
struct BagRoom {
    int items = 0;
    int stacks = 0;
};

}  // namespace ms

namespace ms::PublicMethod {

/// Free places for items, and for material stacks.
int judgeEquipBag(const User& user, const Database& database);
int judgeMaterialBag(const User& user, const Database& database);
/// True when either bag is full.
bool judgeBag(const User& user, const Database& database);
BagRoom roomNeeded(const std::vector<Reward>& rewards);
/// A gift table's room: one place for each row that names an existing piece of equipment, whatever its count, and
/// one stack for each that names an existing material.
BagRoom rowsRoom(const Database& database, const std::vector<Reward>& rewards);
/// False when the gift holds equipment and no place is free for it, or a material and no stack is free.
bool hasPlaceFor(const User& user, const Database& database, const std::vector<Reward>& rewards);

/// Over all stacks of the material.
int getMaterialNum(const User& user, int materialId);
int getMaterialNum(const User& user, const Database& database, std::string_view materialCode);
/// The index of the general who wears the item.
std::optional<int> wearerOf(const User& user, int itemIndex);
bool judgeIsEquip(const User& user, const EquipItem& item);

/// The bag's order. Equipment: worn items first, then the higher star, the higher level, the lower index. Materials:
/// the higher star, the larger stack, the lower index. A record without a row ranks as no star.
std::tuple<bool, int, int, int> equipRank(const User& user, const Database& database, const EquipItem& item);
std::tuple<int, int, int> materialRank(const Database& database, const MaterialStack& stack);
/// Put the list itself in that order, which it keeps for every screen that reads it afterwards.
void sortEquipment(User& user, const Database& database);
void sortMaterials(User& user, const Database& database);

int amountHeld(const User& user, Currency currency);
/// The silent cost check; the screens' own shows the shortage dialog.
bool isEnough(const User& user, int cost, Currency currency);

}  // namespace ms::PublicMethod
