#pragma once

#include "app/net/messages/PossessionState.h"

// The requests of the bag, the forge and the synthesis workshop. Each is answered by the state pushes of what it
// changed (EQUIP_INFO, ITEM_INFO ahead of the acknowledgement) and an OPERATE_RESULT.

namespace ms::msg {

/// Sells unworn items, by index.
struct SellEquip {
    std::vector<int> sData;
    MS_MESSAGE(SELL_EQUIP, sData)
};

/// Sells whole material stacks: `id` the material id, `goodNum` the stack's count.
struct SellItem {
    std::vector<GoodsCount> sData;
    MS_MESSAGE(SELL_ITEM, sData)
};

/// Feeds strengthening materials to an item; each entry reads "materialId:count".
struct RecvGetIntensifyLv {
    int index = 0;
    std::vector<std::string> sData;
    MS_MESSAGE(RECV_GET_INTENSIFYLV, index, sData)
};

/// Turns an item into the one that its row names as next, for the cost of that row.
struct EquipUpgrade {
    int index = 0;
    MS_MESSAGE(EQUIP_UPGRADE, index)
};

/// The advanced item, which keeps its index.
struct EquipUpgradeResult {
    struct Item {
        int id = 0;
        int index = 0;
        int lv = 0;
        int exp = 0;
        MS_FIELDS(id, index, lv, exp)
    };
    Item sEquipData;
    MS_MESSAGE(EQUIP_UPGRADE_RESULT, sEquipData)
};

/// Makes `num` pieces of an item from its recipe.
struct ReqEquipSynthesis {
    int num = 1;
    std::string equipCode;
    MS_MESSAGE(REQ_EQUIP_SYNTHESIS, num, equipCode)
};

}  // namespace ms::msg
