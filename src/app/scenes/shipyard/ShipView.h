#pragma once

#include "engine/scene/Node.h"

namespace ms {

class MyApp;

/// The active mothership as the player has it: the skins of its variants in use and the stations of its open units.
/// A still picture; nothing on it fights.
class ShipView final : public NodeOf<ShipView> {
public:
    explicit ShipView(MyApp& app);
};

}  // namespace ms
