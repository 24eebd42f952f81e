#pragma once

#include "app/net/MessageBook.h"

namespace ms {

/// What diamonds are spent on.
enum class DiamondUse { goldPack = 1, doubleDrop, revive, stageEnergy, laserOrRam, shield, topBarEnergy };

}  // namespace ms

namespace ms::msg {

/// Acknowledged with `wType` as `dwParam`.
struct UseDiamond {
    /// The price of a gold pack, which tells the packs apart. The server knows every other price by itself.
    int dwRMB = 1;
    DiamondUse wType = DiamondUse::topBarEnergy;
    MS_MESSAGE(USE_DIAMOND, dwRMB, wType)
};

}  // namespace ms::msg
