/*
 * Answers from the player's record how much bag room is left, how much of something is held and
 * who wears an item, and puts both bag lists in order. Room is the bag size plus a VIP allowance,
 * less the entries in the list, and the yes-or-no checks build on that figure. Sorting goes
 * through rank tuples that compare in ascending order, so values that should come first are
 * negated.
 */
#include "app/rules/Bag.h"

#include <algorithm>

#include "app/db/ItemRows.h"
#include "app/rules/Numbers.h"
#include "app/rules/Vip.h"

namespace ms::PublicMethod {

int judgeEquipBag(const User& user, const Database& database) {
    const int room = user.bagSize + judgeVipCond(database, user.vipLv).warehouseEquip;
    // A list can be longer than the room, and the clamp keeps the result at 0: 50 places and 53
    // items give 0, not -3. judgeBag relies on this, since it tests for exactly 0.
    return std::max(0, room - static_cast<int>(user.gunEquip.size()));
}

int judgeMaterialBag(const User& user, const Database& database) {
    const int room = user.bagSize + judgeVipCond(database, user.vipLv).warehouseMaterial;
    // Stacks take the room here, not the pieces in them.
    return std::max(0, room - static_cast<int>(user.material.size()));
}

bool judgeBag(const User& user, const Database& database) {
    return judgeEquipBag(user, database) == 0 || judgeMaterialBag(user, database) == 0;
}

BagRoom roomNeeded(const std::vector<Reward>& rewards) {
    BagRoom room;
    for (const Reward& reward : rewards) {
        // Equipment takes a place for each piece, a material entry one stack whatever its count: 3
        // pieces and 40 of a material need 3 places and 1 stack.
        if (reward.kind == RewardKind::equipment) room.items += reward.count;
        if (reward.kind == RewardKind::material) ++room.stacks;
    }
    return room;
}

BagRoom rowsRoom(const Database& database, const std::vector<Reward>& rewards) {
    BagRoom room;
    for (const Reward& reward : rewards) {
        if (reward.kind == RewardKind::equipment && database.equip.find(reward.code)) ++room.items;
        if (reward.kind == RewardKind::material && database.material.find(reward.code)) ++room.stacks;
    }
    return room;
}

bool hasPlaceFor(const User& user, const Database& database, const std::vector<Reward>& rewards) {
    const BagRoom room = roomNeeded(rewards);
    // A kind that the gift lacks is not checked, so a full equipment bag does not hold back a gift
    // of materials.
    return (room.items == 0 || judgeEquipBag(user, database) > 0) &&
           (room.stacks == 0 || judgeMaterialBag(user, database) > 0);
}

int getMaterialNum(const User& user, int materialId) {
    int count = 0;
    for (const MaterialStack& stack : user.material) {
        if (stack.materialId == materialId) count = cappedSum(count, stack.materialNum);
    }
    return count;
}

int getMaterialNum(const User& user, const Database& database, std::string_view materialCode) {
    const db::Material* row = database.material.find(materialCode);
    return row ? getMaterialNum(user, row->id) : 0;
}

std::optional<int> wearerOf(const User& user, int itemIndex) {
    // Without this test a slot that holds 0 would match and name a wearer.
    if (itemIndex == 0) return std::nullopt;
    for (const auto& [heroIndex, slots] : user.equip) {
        if (std::ranges::count(slots, itemIndex) > 0) return heroIndex;
    }
    return std::nullopt;
}

bool judgeIsEquip(const User& user, const EquipItem& item) {
    return wearerOf(user, item.index).has_value();
}

std::tuple<bool, int, int, int> equipRank(const User& user, const Database& database, const EquipItem& item) {
    const db::Equip* row = database.equip.find(item.equipCode);
    // False sorts before true, so the worn test is negated: a worn item of 2 stars ranks ahead of
    // a spare one of 5. The index settles ties.
    return {!judgeIsEquip(user, item), row ? -row->star : 0, -item.equipLv, item.index};
}

std::tuple<int, int, int> materialRank(const Database& database, const MaterialStack& stack) {
    const db::Material* row = database.material.findById(stack.materialId);
    return {row ? -row->star : 0, -stack.materialNum, stack.index};
}

void sortEquipment(User& user, const Database& database) {
    // The rank reads the wear table, not the list being sorted.
    std::ranges::sort(user.gunEquip, {}, [&](const EquipItem& item) { return equipRank(user, database, item); });
}

void sortMaterials(User& user, const Database& database) {
    std::ranges::sort(user.material, {}, [&](const MaterialStack& stack) { return materialRank(database, stack); });
}

int amountHeld(const User& user, Currency currency) {
    switch (currency) {
        case Currency::gold: return user.money;
        case Currency::diamond: return user.diamond;
        // Fragments have no field of their own; they are the stacks of one material.
        case Currency::fragments: return getMaterialNum(user, db::kShardId);
    }
    return 0;
}

bool isEnough(const User& user, int cost, Currency currency) {
    return amountHeld(user, currency) >= cost;
}

}  // namespace ms::PublicMethod
