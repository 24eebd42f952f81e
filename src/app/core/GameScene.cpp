/*
 * Gives scenes their shared entrance and exit: nodes registered through slides come in from beyond
 * a screen edge and leave the same way, and a guard swallows touches during the entrance. The
 * positions found when slideIn starts are the ones the nodes return to, so the layout has to be
 * finished by then. The back key is armed separately, after a short delay.
 */
#include "app/core/GameScene.h"

#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "engine/platform/Host.h"

namespace ms {
namespace {

Vec2 wayOut(Slide side) {
    switch (side) {
        case Slide::left: return {-screen::width, 0};
        case Slide::right: return {screen::width, 0};
        case Slide::up: return {0, screen::height};
        case Slide::down: return {0, -screen::height};
        case Slide::none: break;
    }
    return {};
}

}  // namespace

GameScene::GameScene(MyApp& app, std::string name) : Scene(std::move(name)), app_(app) {
    app.newestScene_ = *this;
}

void GameScene::armBackKey() {
    // The delay keeps a press that was meant for the previous scene from reaching this one.
    constexpr double kDelaySeconds = 0.5;
    if (!engine().host().hasBackKey() || !exitsOnBackKey()) return;
    after(kDelaySeconds, [this] {
        onKey([this](Key key) {
            if (key == Key::back) app_.confirmExit();
            return key == Key::back;
        });
    });
}

void GameScene::guardTouches() {
    ModalLayer& guard = add<ModalLayer>(ModalOptions{.alpha = 0});
    guard.after(kSlideSeconds, [&guard] { guard.remove(); });
}

void GameScene::slideIn() {
    if (transitions_.empty()) return;
    guardTouches();
    for (const auto& [node, side] : transitions_) {
        if (!node) continue;
        if (side == Slide::none) {
            node->setVisible(false);
            node->run(act::sequence(act::delay(kSlideSeconds), act::show()));
            continue;
        }
        const Vec2 place = node->position();
        const Vec2 out = wayOut(side);
        // wayOut is zero on one axis, and there the node keeps its own coordinate: with
        // Slide::right a node at (100, 50) starts at (screen::width, 50).
        node->at(out.x != 0 ? out.x : place.x, out.y != 0 ? out.y : place.y);
        node->run(act::moveTo(kSlideSeconds, place));
    }
}

void GameScene::slideOut() {
    for (const auto& [node, side] : transitions_) {
        if (node) node->run(side == Slide::none ? act::hide() : act::moveBy(kSlideSeconds, wayOut(side)));
    }
}

}  // namespace ms
