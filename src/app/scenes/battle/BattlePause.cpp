/*
 * Stops and restarts a battle through the freeze hook, with or without a panel. A pause with a
 * panel runs from pause to CreatePanel, and its continue button leads through resume and countDown
 * to thaw; a silent one goes from resume straight to thaw. Two things carry the state: paused_,
 * which stays true until the count is over, and layer_, which is set while a panel or its count is
 * up.
 */
#include "app/scenes/battle/BattlePause.h"

#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kCountFrom = 3;
constexpr double kCountGrow = 0.7;
constexpr double kCountFade = 0.3;
constexpr double kCountScale = 1.2;
constexpr Vec2 kBareQuitOffset{-560, -280};

}  // namespace

BattlePause::BattlePause(MyApp& app, Node& scene, Hooks hooks) : BattlePause(app, scene, std::move(hooks), Look{}) {}

BattlePause::BattlePause(MyApp& app, Node& scene, Hooks hooks, Look look)
    : app_(app), scene_(scene), hooks_(std::move(hooks)), look_(look) {}

void BattlePause::addButton(Node& hud, bool shown, std::function<bool()> refused, Vec2 at) {
    hasButton_ = true;
    auto& button = hud.add<Button>(look_.pauseButton, look_.pausePressed).at(at).named("pause");
    button.setVisible(shown);
    // The handler keeps `this`, so this object has to outlive the button. An empty `refused` means
    // that no tap is refused.
    button.onTap([this, refused = std::move(refused)] {
        if (refused && refused()) return;
        if (look_.pauseSound) playSound("stage", "stop");
        pause(false);
    });
    button_ = button;
}

void BattlePause::showButton(bool shown) {
    if (Button* button = button_.get()) button->setVisible(shown);
}

void BattlePause::pause(bool silent) {
    if (paused_ && look_.refusesRepeats) return;
    paused_ = true;
    hooks_.freeze(true);
    showButton(false);
    // Where repeats are allowed, a loud pause can add the panel to a silent one, but a panel
    // already up is not doubled.
    if (!silent && !layer_) CreatePanel();
}

void BattlePause::CreatePanel() {
    auto& layer = scene_.add<ModalLayer>(ModalOptions{.alpha = look_.dim, .pop = false});
    layer_ = layer;
    Vec2 continueAt;
    Vec2 quitAt;
    std::unique_ptr<Node> made;
    if (look_.bare) {
        made = std::make_unique<Node>();
        made->setSize(screen::size);
        continueAt = screen::center;
        quitAt = screen::center + kBareQuitOffset;
    } else {
        auto sprite = std::make_unique<Sprite>("data/stage/pausePanel.png");
        const double row = sprite->height() / 2 - 24;
        continueAt = {sprite->width() / 2 - 110, row};
        quitAt = {sprite->width() / 2 + 110, row};
        made = std::move(sprite);
    }
    made->setName("pausePanel");
    // Taken before the pointer is moved into the layer, because the buttons are added to the panel
    // afterwards.
    Node& panel = *made;
    panel_ = panel;
    // On the layer as its content, so that closing it shrinks it away with the layer.
    layer.present(std::move(made));
    panel.add<Button>("data/stage/start.png", look_.continuePressed).at(continueAt).named("continue").onTap([this] {
        playSound("stage", "continue");
        resume(true);
    });
    panel.add<Button>("data/stage/close.png", look_.quitPressed).at(quitAt).named("quit").onTap([this] {
        if (look_.quitSound) playSound("stage", "exit");
        if (ModalLayer* shown = layer_.get()) shown->dismiss();
        // paused_ stays true here. Without a layer, a later resume thaws at once, even when asked
        // for a countdown.
        layer_.reset();
        if (hooks_.quit) hooks_.quit();
    });
}

void BattlePause::resume(bool countdown) {
    if (!paused_ && look_.refusesRepeats) return;
    if (!countdown || !layer_) return thaw();
    // The layer stays, and keeps the touches off the battle, until the count is over.
    panel_->setVisible(false);
    countDown(kCountFrom);
}

// Each digit starts the next one and then removes itself; 0 closes the layer and thaws. Both
// styles take a second a digit (a delay of 1, or 0.7 growing and 0.3 fading), so a count from 3
// lasts three seconds.
void BattlePause::countDown(int count) {
    ModalLayer& layer = *layer_;
    if (count == 0) {
        layer.dismiss();
        layer_.reset();
        return thaw();
    }
    auto& number = layer.add<Sprite>(fmt::format("data/common/{}.png", count)).at(screen::center - Vec2{20, 0});
    number.setName("count");
    if (look_.plainCount) {
        number.run(act::sequence(act::delay(1), act::call([this, count] { countDown(count - 1); }), act::removeSelf()));
        return;
    }
    number.setScale(0);
    number.run(act::sequence(act::scaleTo(kCountGrow, kCountScale, Ease::elasticOut), act::fadeOut(kCountFade),
                             act::call([this, count] { countDown(count - 1); }), act::removeSelf()));
}

void BattlePause::thaw() {
    // Cleared before the hook runs, so a hook that asks paused() already gets false.
    paused_ = false;
    if (hasButton_) showButton(true);
    hooks_.freeze(false);
}

}  // namespace ms
