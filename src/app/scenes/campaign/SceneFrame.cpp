/*
 * Places the campaign's back button on a scene or a panel and sends screen beacons to the server.
 */
#include "app/scenes/campaign/SceneFrame.h"

#include "app/common/Button.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/core/GameScene.h"
#include "app/core/MyApp.h"
#include "app/net/messages/System.h"

namespace ms {

Button& addBackButton(GameScene& scene, std::function<void()> onBack, BackSound sound) {
    auto& button = scene.add<Button>("data/common/back1.png", "data/common/back2.png").named("back").at(kBackButtonAt);
    // onBack is moved into the handler, which outlives this call.
    button.onTap([onBack = std::move(onBack), sound] {
        if (sound == BackSound::plays) playSound("common", "back");
        onBack();
    });
    return button;
}

Button& addCornerBack(Panel& panel, std::function<void()> onBack) {
    // The old button goes first because the new one takes over its name, so a later search for it
    // finds the replacement. This handler adds no sound.
    if (Node* close = panel.find("close")) close->remove();
    auto& button = panel.add<Button>("data/common/back1.png", "data/common/back2.png")
                       .named("close")
                       .at(kBackButtonAt - screen::center)
                       .atZ(1);
    button.onTap(std::move(onBack));
    return button;
}

void sendBeacon(GameScene& scene, int actionId) {
    scene.app().send(msg::ActionId{actionId});
}

}  // namespace ms
