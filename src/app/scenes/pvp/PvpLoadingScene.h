#pragma once

#include "app/scenes/loading/LoadingScene.h"

namespace ms {

/// The loading screen before a fight between two motherships: the player's side is loaded as for any battle, and no
/// stage waves; the arena's monsters load as they first appear.
class PvpLoadingScene final : public LoadingScene {
public:
    static constexpr const char* kName = "LoadingScene:pvp";

    explicit PvpLoadingScene(MyApp& app) : LoadingScene(app, BattleStart{.kind = BattleKind::duel}) {}

protected:
    void changeScene() override;
};

}  // namespace ms
