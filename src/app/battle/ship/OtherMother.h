#pragma once

#include "app/battle/ship/Mother.h"

namespace ms::battle {

/// The opponent's mothership of a PvP fight, built from the opponent's loadout and mirrored by the scene. It is a
/// `Mother` on the other side: guns, stations, units and every formula take the opponent's camp and data; its hull
/// reports to the host's opponent bars, and its loss is left to the scene, which ends the fight on `lose`.
class OtherMother : public Mother {
public:
    OtherMother(Map& map, const Loadout& side, bool inBattle);

    Layer layer() const override { return Layer::othermother; }

protected:
    void updateTitle() override;
};

}  // namespace ms::battle
