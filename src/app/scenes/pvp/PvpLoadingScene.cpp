/*
 * Leaves the loading screen for the expedition's or the arena's stage, as mode_ says.
 */
#include "app/scenes/pvp/PvpLoadingScene.h"

#include "app/core/MyApp.h"

namespace ms {

void PvpLoadingScene::changeScene() {
    app_.enterScene(mode_ == DuelMode::expedition ? PvpStageScene::kExpedition : PvpStageScene::kName, MyApp::fadeTR());
}

}  // namespace ms
