/*
 * Plays the logo's "stand" animation and enters the login scene from its completion callback, with
 * no timer involved.
 */
#include "app/scenes/login/LogoScene.h"

#include "app/core/MyApp.h"
#include "app/scenes/login/LoginScene.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {

LogoScene::LogoScene(MyApp& app) : GameScene(app, kName) {
    add<ArmatureNode>("data/logo").at(screen::center).play("stand").onComplete([this] {
        app_.enterScene(LoginScene::kName);
    });
}

}  // namespace ms
