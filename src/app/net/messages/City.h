#pragma once

#include "app/net/MessageBook.h"

// The city's own requests: the notice board and gift codes.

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
    std::string code;  ///< The rewards as JSON; see rules/GiftCodes.h.
    MS_MESSAGE(GIVEOUT_GIFT_REWARDS, code)
};

}  // namespace ms::msg
