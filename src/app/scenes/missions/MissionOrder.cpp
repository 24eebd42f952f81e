/*
 * Prepares what the reward popup needs after a claim: claimPopup gives its look and claimedRewards
 * its contents. The contents join two sources, the mission's table row for the currency and the
 * server's answer for the goods.
 */
#include "app/scenes/missions/MissionOrder.h"

#include <algorithm>

#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/net/messages/Missions.h"

namespace ms {

RewardOptions claimPopup() {
    constexpr int kPerRow = 4;
    constexpr double kRow = 140;
    constexpr double kWidth = 660;
    constexpr double kRoom = 100;
    const auto grown = [](std::size_t count) {
        // Rounds up to whole rows: 4 rewards make 1 row and a height of 240, 5 make 2 rows and
        // 380.
        const std::size_t rows = (count + kPerRow - 1) / kPerRow;
        return Size{kWidth, kRow * static_cast<double>(rows) + kRoom};
    };
    return {.titlePicture = "data/task/rewardTitle.png",
            .perRow = kPerRow,
            .evenRows = false,
            .rowPitch = kRow,
            .growsFrom = kPerRow,
            .grownSize = grown,
            .countMark = "x",
            .countSize = 32,
            .currency = CurrencyLook::slot,
            .experience = CurrencyLook::alone,
            .fireworks = true,
            .soundGroup = "task",
            .soundKey = "gainAward",
            .modal = {.alpha = 178, .z = 100, .pop = false, .shrink = true}};
}

std::vector<Reward> claimedRewards(const Database& database, const db::Mission& row, const msg::ResTaskAward& goods) {
    std::vector<Reward> shown;
    const std::pair<RewardKind, int> currencies[] = {{RewardKind::playerExp, row.playerExp},
                                                     {RewardKind::diamond, row.rewardDiamond},
                                                     {RewardKind::gold, row.rewardGold},
                                                     {RewardKind::energy, row.rewardEnergy},
                                                     {RewardKind::collide, row.collide}};
    // The array's order decides which currency wins. With 50 experience and 200 gold only the
    // experience is shown, and with no positive amount the list starts with the goods.
    const auto first = std::ranges::find_if(currencies, [](const auto& currency) { return currency.second > 0; });
    if (first != std::end(currencies)) shown.push_back({first->first, {}, first->second});
    // Goods that the tables do not know cannot be shown.
    for (const GoodsCount& material : goods.item) {
        // Within this statement row is the item's row and hides the mission's row of the same
        // name.
        if (const db::Item* row = database.findItemById(material.id))
            shown.push_back(Reward::material(row->code, material.goodNum));
    }
    // Equipment comes as bare ids without counts, so an id that is listed twice gives two entries
    // of 1.
    for (const int id : goods.EquipId) {
        if (const db::Item* row = database.findItemById(id)) shown.push_back(Reward::equipment(row->code, 1));
    }
    return shown;
}

}  // namespace ms
