#pragma once

#include "app/net/MessageBook.h"

// The city's own requests: the notice board, gift codes, and the buildings that ask before they open.

namespace ms::msg {

struct NoticeId {
    int no = 0;  ///< The set of notices that the client holds.
    MS_MESSAGE(NOTICE_ID, no)
};

struct ReqGetGiftRewards {
    std::string exchangeCode;
    MS_MESSAGE(REQ_GET_GIFT_REWARDS, exchangeCode)
};

struct GiveoutGiftRewards {
    std::string code;  ///< The rewards as JSON; see app/rules/GiftCodes.h.
    MS_MESSAGE(GIVEOUT_GIFT_REWARDS, code)
};

struct ReqGoldHole {
    MS_MESSAGE(REQ_GOLD_HOLE)
};

struct ReqEndlessInfo {
    MS_MESSAGE(REQ_ENDLESS_INFO)
};

struct EquipExtractRequest {
    MS_MESSAGE(EQUIP_EXTRACT_REQUEST)
};

struct EntryArenaSceneMessage {
    MS_MESSAGE(ENTRY_ARENA_SCENE_MESSAGE)
};

}  // namespace ms::msg
