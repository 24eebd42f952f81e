#pragma once

#include "app/core/GameScene.h"

namespace ms {

/// The legions while the feature is closed: seven legion tiles and the ways to found or join one, each of which
/// says why it cannot be used yet. No screen leads here; it is reached by its name alone.
class ArmyGroupScene final : public GameScene {
public:
    static constexpr const char* kName = "ArmyGroupScene";

    explicit ArmyGroupScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

private:
    void addTiles(Node& panel);
};

}  // namespace ms
