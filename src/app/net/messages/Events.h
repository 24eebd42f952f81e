#pragma once

#include "app/net/messages/Records.h"

// The recharge events: asking for one event's state, claiming or buying its rows, and the growth fund. The state
// itself travels in SEND_RECHARGE_GAINED_CODES (HubState.h).

namespace ms::msg {

struct RecvEnterRechargeActivity {
    int type = 0;
    MS_MESSAGE(RECV_ENTER_RECHARGE_ACTIVITY, type)
};

struct RecvGetRechargeActivityReward {
    int type = 0;
    /// The row's id; for a step of the growth fund, its place from 0.
    int id = 0;
    MS_MESSAGE(RECV_GET_RECHARGE_ACTIVITY_REWARD, type, id)
};

struct BuyGrowthFund {
    int type = 0;
    MS_MESSAGE(BUY_GROWTH_FUND, type)
};

/// What a claim gave: id 1 diamonds, 2 gold, else the id of an equipment or a material.
struct SendRechargeRewards {
    static constexpr int kDiamondId = 1;
    static constexpr int kGoldId = 2;

    std::vector<GoodsCount> item;
    MS_MESSAGE(SEND_RECHARGE_REWARDS, item)
};

}  // namespace ms::msg
