#include "app/scenes/pvp/PvpLoadingScene.h"

#include "app/core/MyApp.h"
#include "app/scenes/pvp/PvpStageScene.h"

namespace ms {

void PvpLoadingScene::changeScene() {
    app_.enterScene(PvpStageScene::kName, MyApp::fadeTR());
}

}  // namespace ms
