#pragma once

#include "app/core/SceneParts.h"
#include "app/net/Message.h"
#include "engine/scene/Scene.h"

namespace ms {

class MyApp;

namespace msg {
struct OperateResult;
}

/// The side that a node slides in from and out to; with `none` it is hidden while the others slide.
enum class Slide { none, left, right, up, down };

/// A screen of the game: what `MyApp` expects of the running scene.
/// Each has a `static constexpr const char* kName` and a line in scenes/Scenes.cpp.
class GameScene : public Scene {
public:
    static constexpr double kSlideSeconds = 0.3;

    GameScene(MyApp& app, std::string name);

    MyApp& app() const { return app_; }

    /// Every message of the logic server, after it has been applied to `User`.
    virtual void onRecv(const Message&) {}
    /// The player has closed a dialog with the server's text.
    virtual void onOperateResult(const msg::OperateResult&, int /*tag*/) {}
    /// The scene is being left; answers how many seconds it needs for that.
    virtual double onTransitionEnd() { return 0; }
    /// How a crash report names the scene.
    virtual std::string sceneType() const { return name(); }

    /// Asks for the tutorial step that is due, through `MyApp::addNewbie`.
    virtual void newbieShow() {}
    /// A tutorial step that held the scene has been completed.
    virtual void resumeAfterNewbie() {}
    /// Whether the back key asks to quit the game here; on a screen that does not arm it the key does nothing.
    virtual bool exitsOnBackKey() const { return false; }
    /// A battle's loading screen or the battle itself: entering any other scene ends the battle's mark on the record.
    virtual bool inBattle() const { return false; }

    /// Has a node slide when the scene is entered and left; it must stand at its place by then.
    template <class T>
    T& slides(T& node, Slide side) {
        transitions_.emplace_back(node, side);
        return node;
    }

    /// Set by a scene that has a top bar, which then follows the player's balances and energy.
    Handle<TopBar> top;
    Handle<TutorialOverlay> newbieNode;

protected:
    MyApp& app_;

private:
    friend class MyApp;

    /// Swallows touches for as long as a slide lasts: a second tap meant for the scene that left must not land on
    /// whatever now stands under the finger.
    void guardTouches();
    void slideIn();
    void slideOut();
    void armBackKey();

    std::vector<std::pair<Handle<Node>, Slide>> transitions_;
};

}  // namespace ms
