#pragma once

#include "app/net/messages/Records.h"

// The mission board and the monthly sign-in. The mission list itself travels as `ResTaskInfo`.

namespace ms::msg {

struct ReqTaskInfo {
    MS_MESSAGE(REQ_TASK_INFO)
};

struct ReqTaskAward {
    int dwTaskID = 0;
    MS_MESSAGE(REQ_TASK_AWARD, dwTaskID)
};

/// The goods that a claim gave, ahead of its acknowledgement; the currencies come from the mission's row.
struct ResTaskAward {
    std::vector<GoodsCount> item;  ///< Materials, by id.
    std::vector<int> EquipId;      ///< One id for each piece.
    MS_MESSAGE(RES_TASK_AWARD, item, EquipId)
};

struct RevEnterSign {
    MS_MESSAGE(REV_ENTER_SIGN)
};

struct SendSignInfo {
    std::vector<int> signDays;              ///< 1 for each day of the month that is signed, from the 1st.
    std::vector<int> cumulativeSignReward;  ///< 1 for each box that is claimed, from the first.
    int cumulativeDays = 0;
    std::string serverTime;  ///< MM/DD/YY
    MS_MESSAGE(SEND_SIGN_INFO, signDays, cumulativeSignReward, cumulativeDays, serverTime)
};

struct ReceiveSignReward {
    int dayCode = 0;  ///< Today's `dayCheckID`.
    MS_MESSAGE(RECEIVE_SIGN_REWARD, dayCode)
};

struct ReceiveCumulativeSignReward {
    int type = 0;      ///< The box, from 1.
    std::string code;  ///< Its key, as text.
    MS_MESSAGE(RECEIVE_CUMULATIVE_SIGN_REWARD, type, code)
};

}  // namespace ms::msg
