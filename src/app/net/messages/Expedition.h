#pragma once

#include "app/net/messages/Records.h"

// The expedition's fights and chests. The map itself and the guard's snapshot are among the pushes of RivalState.h.

namespace ms::msg {

struct EntryWarBattleMessage {
    int battleIndex = 0;
    MS_MESSAGE(ENTRY_WAR_BATTLE_MESSAGE, battleIndex)
};

struct WarBattleResultMessage {
    int fightResult = 0;  ///< 1 a win, 0 a loss.
    int index = 0;        ///< The stage fought.
    MS_MESSAGE(WAR_BATTLE_RESULT_MESSAGE, fightResult, index)
};

/// One thing found in a chest.
struct ChestItem {
    enum class Type { equipment = 1, material, diamond, gold, energy };

    Type itemType = Type::gold;
    std::string itemCode;  ///< The equipment's or the material's code; empty for the others.
    int itemNum = 0;
    int itemPlace = 0;  ///< Its slot in the popup, from 1.

    bool operator==(const ChestItem&) const = default;
    MS_FIELDS(itemType, itemCode, itemNum, itemPlace)
};

struct OpenBoxMessage {
    int boxIndex = 0;
    MS_MESSAGE(OPEN_BOX_MESSAGE, boxIndex)
};

struct OpenBoxRespMessage {
    std::vector<ChestItem> rewardList;
    ExpeditionState battleData;
    MS_MESSAGE(OPEN_BOX_RESP_MESSAGE, rewardList, battleData)
};

/// Takes the chain back to its first stage.
struct ResetWarsMessage {
    MS_MESSAGE(RESET_WARS_MESSAGE)
};

struct ResetWarsRespMessage {
    ExpeditionState battleData;
    MS_MESSAGE(RESET_WARS_RESP_MESSAGE, battleData)
};

}  // namespace ms::msg
