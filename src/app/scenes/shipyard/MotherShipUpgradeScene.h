#pragma once

#include "app/core/GameScene.h"
#include "app/db/Kinds.h"

namespace ms {

class Button;

/// The mothership dock: the ship as the player has it, a tile for each of its six units with its level, and the
/// way to the remould screen. Built once per entry from the record.
class MotherShipUpgradeScene final : public GameScene {
public:
    static constexpr const char* kName = "MotherShipUpgradeScene";

    explicit MotherShipUpgradeScene(MyApp& app);

private:
    void addTiles(Node& panel);
    Button& addTile(Node& panel, PartKind part, Vec2 at);
    void openUnit(PartKind part);
    void openRemould();
};

}  // namespace ms
