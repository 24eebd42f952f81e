#pragma once

#include "app/net/messages/PlayerState.h"
#include "app/net/messages/PossessionState.h"

// The campaign screens: the lineup, the elite attempts and the props bought before a battle.

namespace ms::msg {

/// Keeps the lineup; the server works out its power and defence for itself. Acknowledged; the lineup is not pushed.
struct SaveSquad {
    int dpow = 0;
    int defense = 0;
    std::array<SquadInfo::Member, 5> sData;  ///< In seat order, 0 for an empty seat.
    MS_MESSAGE(SQUAD_INFO, dpow, defense, sData)
};

/// Buys back today's attempts at an elite stage.
struct BuyEliteChapterCount {
    int taskID = 0;
    MS_MESSAGE(BUY_ELITE_CHAPTER_COUNT, taskID)
};

/// Buys one combat prop; the new counts come by `FIGHT_PROPS_INFO`.
struct SupplementProp {
    PropKind propType = PropKind::doubleDrop;
    MS_MESSAGE(SUPPLEMENT_PROP, propType)
};

}  // namespace ms::msg

namespace ms::msg {

/// Answered by `ResActivInfo`, the attempts left at each activity series today.
struct ReqAvtivInfo {
    MS_MESSAGE(REQ_AVTIV_INFO)
};

/// Buys back today's attempts at an activity series, for the diamonds of the VIP level.
struct ActivDekaronCounts {
    int activId = 0;
    MS_MESSAGE(ACTIV_DEKARON_COUNTS, activId)
};

}  // namespace ms::msg
