#pragma once

#include "app/net/MessageBook.h"

// The gold mine's own requests; its state and the full-mine flag are among the pushes of HubState.h.

namespace ms::msg {

/// Sends exactly these generals to work.
struct DispatchHeroToMinehole {
    std::vector<int> heroIndex;
    MS_MESSAGE(DISPATCH_HERO_TO_MINEHOLE, heroIndex)
};

/// Collects the gold that the client was last told of.
struct GetGoldMine {
    int produce = 0;
    MS_MESSAGE(GET_GOLD_MINE, produce)
};

}  // namespace ms::msg
