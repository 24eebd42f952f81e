#include "app/scenes/Scenes.h"

#include "app/core/GameScene.h"

namespace ms {

SceneRegistry gameScenes() {
    SceneRegistry scenes;
    return scenes;
}

}  // namespace ms
