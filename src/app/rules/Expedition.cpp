/*
 * Looks up expedition stages and daily resets, and translates chest rewards to and from their
 * message form. Stage and reset queries read the database tables directly. The two chest functions
 * are counterparts: one numbers the rewards for the popup, the other checks equipment and material
 * codes against the database before rebuilding a reward.
 */
#include "app/rules/Expedition.h"

#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/db/ShopRows.h"
#include "app/rules/Vip.h"
#include "engine/base/OneBased.h"

namespace ms::PublicMethod {

const db::CrusadeStage* crusadeStage(const Database& database, int battleIndex) {
    if (!database.crusade) return nullptr;
    return findNth(database.crusade->crusade01, battleIndex);
}

int crusadeStageCount(const Database& database) {
    return database.crusade ? static_cast<int>(database.crusade->crusade01.size()) : 0;
}

// Rounds up: stage 5 gives (5 + 4) / 5 = 1 and stage 6 gives 2. A number below 1 counts as stage
// 1.
int crusadePageOf(int battleIndex) {
    return (std::max(battleIndex, 1) + kStagesPerPage - 1) / kStagesPerPage;
}

int crusadeResetsPerDay(const Database& database, int vipLv) {
    return judgeVipCond(database, vipLv).crusadeReset;
}

int crusadeResetsAtBest(const Database& database) {
    // Relies on the last VIP row being the one for the highest level.
    return database.vip.empty() ? 0 : database.vip.back().crusadeReset;
}

std::vector<msg::ChestItem> chestItemsOf(const std::vector<Reward>& rewards) {
    using Type = msg::ChestItem::Type;
    std::vector<msg::ChestItem> items;
    for (const Reward& reward : rewards) {
        if (std::ssize(items) == kMostChestItems) break;
        std::optional<Type> type;
        switch (reward.kind) {
            case RewardKind::equipment: type = Type::equipment; break;
            case RewardKind::material: type = Type::material; break;
            case RewardKind::diamond: type = Type::diamond; break;
            case RewardKind::gold: type = Type::gold; break;
            case RewardKind::energy: type = Type::energy; break;
            default: break;
        }
        if (!type) continue;
        // Counts the items already placed, not the rewards read, so a skipped kind leaves no gap:
        // gold, an unsupported kind and diamonds get places 1 and 2.
        const int place = static_cast<int>(items.size()) + 1;
        items.push_back({.itemType = *type, .itemCode = reward.code, .itemNum = reward.count, .itemPlace = place});
    }
    return items;
}

std::optional<Reward> rewardOf(const Database& database, const msg::ChestItem& item) {
    using Type = msg::ChestItem::Type;
    switch (item.itemType) {
        case Type::equipment:
            if (!database.equip.find(item.itemCode)) return std::nullopt;
            // An equipment count below 1 becomes one piece; the other kinds keep their count as it
            // came.
            return Reward::equipment(item.itemCode, std::max(item.itemNum, 1));
        case Type::material:
            if (!database.material.find(item.itemCode)) return std::nullopt;
            return Reward::material(item.itemCode, item.itemNum);
        case Type::diamond: return Reward::diamond(item.itemNum);
        case Type::gold: return Reward::gold(item.itemNum);
        case Type::energy: return Reward::energy(item.itemNum);
    }
    return std::nullopt;
}

}  // namespace ms::PublicMethod
