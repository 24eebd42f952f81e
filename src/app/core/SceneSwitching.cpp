/*
 * Leads from one scene to the next. `enterScene` removes the tutorial overlay and lets the old
 * scene slide out under a clear curtain, then `enterSceneImm` builds the new scene, moves the
 * names along and hands it to the engine. `back` relies on the `lastname_` that this leaves
 * behind.
 */
#include <utility>

#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/user/BattleFlags.h"
#include "engine/base/Log.h"

namespace ms {

GameScene& MyApp::scene() const {
    if (newestScene_) return *newestScene_;
    // The newest scene failed to build, so the one before it still runs.
    if (auto* running = dynamic_cast<GameScene*>(engine().scene())) return *running;
    throw Error("no scene is running");
}

SceneFactory MyApp::factoryNamed(const std::string& name) const {
    const auto found = scenes_.factories.find(name);
    if (found == scenes_.factories.end()) throw Error("no scene is named {}", name);
    return found->second;
}

void MyApp::enterScene(const std::string& name, std::optional<Transition> transition) {
    // An unknown name throws here, before the running scene is touched.
    enterScene(factoryNamed(name), transition);
}

void MyApp::enterScene(SceneFactory make, std::optional<Transition> transition) {
    exitDialog_.reset();
    // At the first scene there is nothing to leave, and `scene()` below would throw.
    if (currname_.empty()) return enterSceneImm(make, transition);

    GameScene& leaving = scene();
    removeNewbie(leaving);
    const bool sliding = !leaving.transitions_.empty();
    // Waits for the longer of the slide and the scene's own ending.
    const double delay = std::max(sliding ? GameScene::kSlideSeconds : 0, leaving.onTransitionEnd());
    if (delay <= 0 && leaving.running()) return enterSceneImm(make, transition);

    ModalLayer& guard = showCurtain({.alpha = 0});
    leaving.slideOut();
    guard.after(delay, [this, &guard, make = std::move(make), transition] {
        guard.remove();
        enterSceneImm(make, transition);
        if (scene().transitions_.empty()) scene().guardTouches();
    });
}

void MyApp::enterSceneImm(const SceneFactory& make, std::optional<Transition> transition) {
    // Before the next scene reads the record.
    record_->sceneSwitching();
    // Built before the names change, so if the factory throws, `currname_` still names the old
    // scene.
    std::unique_ptr<GameScene> built = make(*this);
    // However the battle was left, the record no longer tells a battle.
    if (!built->inBattle()) markBattle(editUser(), std::nullopt);
    lastname_ = std::exchange(currname_, built->name());
    logLine("scene {}", currname_);
    built->slideIn();
    built->armBackKey();
    engine().replaceScene(std::move(built), transition);
    reportFirstEntry();
}

void MyApp::back() {
    if (lastname_.empty()) return;
    // A scene that was entered from itself has equal names; going back then leads to the main
    // scene instead of opening it again.
    const bool canReturn = lastname_ != currname_ && scenes_.factories.contains(lastname_);
    enterScene(canReturn ? lastname_ : "MainScene");
}

}  // namespace ms
