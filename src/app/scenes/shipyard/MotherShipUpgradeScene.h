#pragma once

#include "app/core/GameScene.h"
#include "app/db/Kinds.h"

namespace ms {

class Button;

/// The mothership dock: the ship as the player has it, a tile for each of its six units with its level, and the
/// way to the remould screen. Built from the record, and again when the units that it shows are pushed.
class MotherShipUpgradeScene final : public GameScene {
public:
    static constexpr const char* kName = "MotherShipUpgradeScene";

    explicit MotherShipUpgradeScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

private:
    /// The tutorial overlay, asked for again after each touch on it so that the step can go on.
    void newbieShow() override;
    /// The ship and its tiles as the record has them.
    void showShip();
    void addTiles(Node& panel);
    Button& addTile(Node& panel, PartKind part, Vec2 at);
    void openUnit(PartKind part);
    void openRemould();

    Handle<Node> tiles_;
    Handle<Node> ship_;
    Handle<Node> remouldBadge_;
};

}  // namespace ms
