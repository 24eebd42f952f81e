#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/common/Button.h"
#include "app/common/Panel.h"

namespace ms {

class MyApp;

/// Pausing a battle. A silent pause (menus, story, tutorial, cards) freezes the world at once and ends at once; the
/// pause button also shows a panel, whose continue button counts 3, 2, 1 before the battle goes on.
class BattlePause {
public:
    struct Hooks {
        /// Freezes or thaws the battlefield, the battle's widgets and the frame.
        std::function<void(bool paused)> freeze;
        /// The quit button of the panel; the battle stays paused.
        std::function<void()> quit;
    };

    static constexpr Vec2 kButtonAt{1226, 674};
    /// How the panel looks and counts, and what it refuses.
    struct Look {
        std::uint8_t dim = 178;
        /// Each digit stands still for its second.
        bool plainCount = false;
        bool quitSound = true;
        bool pauseSound = true;
        /// A pause while paused, and a resume with nothing paused, change nothing.
        bool refusesRepeats = true;
        /// No panel behind the buttons: continue in the middle of the screen, quit low on the left.
        bool bare = false;
        /// The pause button, and the pressed faces of it and of the panel's buttons (none: darkened).
        std::string pauseButton = "data/stage/pause.png";
        std::string pausePressed;
        std::string continuePressed;
        std::string quitPressed;
    };

    BattlePause(MyApp& app, Node& scene, Hooks hooks);
    BattlePause(MyApp& app, Node& scene, Hooks hooks, Look look);

    /// The pause button, only shown when the battle has one.
    void addButton(Node& hud, bool shown, std::function<bool()> refused, Vec2 at = kButtonAt);
    bool paused() const { return paused_; }
    /// `silent` shows no panel. Nothing while paused, where the look refuses repeats.
    void pause(bool silent);
    /// At once, or with the panel's countdown. Nothing unless paused, where the look refuses repeats.
    void resume(bool countdown = false);
    void showButton(bool shown);

private:
    void CreatePanel();
    void countDown(int count);
    void thaw();

    MyApp& app_;
    Node& scene_;
    Hooks hooks_;
    Look look_;
    bool paused_ = false;
    Handle<Button> button_;
    Handle<ModalLayer> layer_;
    Handle<Node> panel_;
    bool hasButton_ = false;
};

}  // namespace ms
