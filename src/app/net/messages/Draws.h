#pragma once

#include <optional>

#include "app/net/messages/PossessionState.h"

// The summoning chests: the state of their free draws and the draws themselves.

namespace ms::msg {

/// Answers EQUIP_EXTRACT_REQUEST: the time to each chest's next free draw.
struct EquipExtract {
    std::vector<EquipFreeExtractCount::Offer> freeDraw;
    MS_MESSAGE(EQUIP_EXTRACT, freeDraw)
};

struct DrawEquip {
    int id = 0;      ///< The chest: 2001, 2002 for gold, 3001, 3002 for diamonds.
    int isFree = 0;  ///< 1 for the chest's free draw.
    MS_MESSAGE(DRAW_EQUIP, id, isFree)
};

struct DrawEquipResult {
    struct Good {
        int id = 0;  ///< Of an equipment or a material row.
        int goodNum = 0;
        MS_FIELDS(id, goodNum)
    };

    int itemId = 0;   ///< The souls that came with the draw, shown in the header.
    int itemNum = 0;  ///< Draws made: 1 or 10.
    std::vector<Good> item;
    std::optional<int> freeTime;  ///< Seconds to the chest's next free draw, after a free one.
    MS_MESSAGE(DRAW_EQUIP_RESULT, itemId, itemNum, item, freeTime)
};

}  // namespace ms::msg
