#pragma once

#include "app/scenes/loading/LoadingScene.h"
#include "app/scenes/pvp/PvpStageScene.h"

namespace ms {

/// The loading screen before a fight between two motherships: the player's side is loaded as for any battle, and no
/// stage waves; the arena's monsters load as they first appear.
class PvpLoadingScene final : public LoadingScene {
public:
    static constexpr const char* kName = "LoadingScene:pvp";
    static constexpr const char* kExpedition = "LoadingScene:expedition";

    explicit PvpLoadingScene(MyApp& app, DuelMode mode = DuelMode::arena)
        : LoadingScene(app,
                       BattleStart{.kind = mode == DuelMode::expedition ? BattleKind::expedition : BattleKind::arena}),
          mode_(mode) {}

protected:
    void changeScene() override;

private:
    DuelMode mode_;
};

}  // namespace ms
