/*
 * Overrides only the loading screen's exit, which fades into the test battle through TestFlow.
 */
#include "app/scenes/devtools/TestLoadingScene.h"

#include "app/scenes/devtools/TestFlow.h"
#include "app/scenes/devtools/TestStageScene.h"

namespace ms {

void TestLoadingScene::changeScene() {
    TestFlow::enter(app_, MyApp::factoryOf<TestStageScene>(), MyApp::fadeTR());
}

}  // namespace ms
