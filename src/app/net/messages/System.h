#pragma once

#include "app/net/FailType.h"
#include "app/net/MessageBook.h"

// Messages of the logic server that belong to no one feature.

namespace ms::msg {

struct HeartBeat {
    MS_MESSAGE(HEART_BEAT)
};

/// The acknowledgement of a request.
struct OperateResult {
    struct Reason {
        FailType ret = FailType::OK;
        std::string msg;  ///< shown instead of the code's own text
        MS_FIELDS(ret, msg)
    };
    static constexpr std::uint8_t kSuccess = 1;

    MsgID wMsgID{};
    std::uint8_t byType = 0;
    int dwParam = 0;
    Reason resMst;
    MS_MESSAGE(OPERATE_RESULT, wMsgID, byType, dwParam, resMst)

    bool succeeded() const { return byType == kSuccess; }
};

/// The usage beacon of a screen; nothing answers it.
struct ActionId {
    int actionId = 0;
    MS_MESSAGE(ACTION_ID, actionId)
};

struct Administor {
    std::string Command;
    MS_MESSAGE(ADMINISTOR, Command)
};

}  // namespace ms::msg
