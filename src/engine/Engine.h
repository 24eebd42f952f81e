#pragma once

#include <exception>

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace ms {

class Assets;
class Audio;
class Clock;
class Files;
class Host;
class TextBox;
class TouchDispatcher;

/// The length of every frame.
constexpr double kStepSeconds = 1.0 / 30;

/// A timer that outlives scenes. Dropping or replacing it cancels it.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Node& owner, TaskId id) : owner_(owner), id_(id) {}
    Timer(Timer&& other) noexcept { *this = std::move(other); }
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { cancel(); }

    bool active() const { return owner_ && owner_->isActive(id_); }
    void cancel();

private:
    Handle<Node> owner_;
    TaskId id_{};
};

/// Runs the scene graph: time, input, resources and the error trap. It needs no window, GL or audio device;
/// a `Window` can show it. One exists at a time, and every node must be gone before it is.
class Engine {
public:
    using ErrorHandler = std::function<void(const std::string& message, const std::string& trace)>;

    /// The clock must outlive the engine.
    Engine(Files files, const Clock& clock);
    ~Engine();

    Files& files() { return *files_; }
    Assets& assets() { return *assets_; }
    Audio& audio() { return *audio_; }
    const Clock& clock() const { return clock_; }
    Host& host() { return *host_; }
    void setHost(std::unique_ptr<Host> host);
    /// For looks only: nothing that decides a battle may draw from it.
    Random& effectsRandom() { return effectsRandom_; }

    // Scenes

    Scene* scene() const { return scene_.get(); }
    /// The old scene leaves at once; a transition shows its last picture, and holds touches back while it lasts.
    void replaceScene(std::unique_ptr<Scene> scene, std::optional<Transition> transition = {});
    template <class T = Scene, class... Args>
    T& runScene(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& scene = *owned;
        replaceScene(std::move(owned));
        return scene;
    }
    /// Leaves and destroys the running scene. Not for use from a callback.
    void clearScene();
    bool inTransition() const { return leaving_ != nullptr; }
    /// Kills a node that has no parent and destroys it when the frame ends.
    void bury(std::unique_ptr<Node> node);

    // Time

    /// Runs one frame.
    void step();
    /// Runs the frames of that many seconds.
    void advance(double seconds);
    /// Seconds of frames run so far.
    double time() const { return static_cast<double>(frames_) * kStepSeconds; }
    Timer after(double seconds, std::function<void()> callback);
    Timer every(double seconds, std::function<void()> callback);
    Timer everyFrame(std::function<void(double dt)> callback);
    /// Holds the actions and node timers now running in the scene. Those started later run as usual.
    PausedActions pauseAllActions();
    void resumeActions(const PausedActions& paused) { Scheduler::resume(paused); }
    /// Stops time altogether, as while a phone shows another application.
    void setPaused(bool paused) { paused_ = paused; }
    Scheduler& scheduler() { return scheduler_; }

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // Input

    void touch(TouchPhase phase, Vec2 location, int id = 0);
    void pressKey(Key key);
    /// A box being typed into keeps its keys to itself.
    void releaseKey(Key key);
    /// Reaches the listeners of `Node::onEvent`.
    void broadcast(std::string_view event);
    TouchDispatcher& touches() { return *touches_; }
    /// The box that typed text goes to.
    TextBox* focus() const { return focus_.get(); }
    void setFocus(TextBox* box);

    // Errors

    /// Runs a callback; an exception that leaves it is reported, and the game goes on.
    template <class Callback>
    void guard(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            reportError(error.what());
        }
    }
    /// Prints the message with its trace and tells the error handler.
    void reportError(const std::string& message);
    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
    /// The latest messages reported, oldest first.
    const std::vector<std::string>& errors() const { return errors_; }

    void draw(Renderer& renderer);

private:
    void advanceTransition();
    void emptyGraveyard();

    const Clock& clock_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<TouchDispatcher> touches_;
    Scheduler scheduler_;
    Random effectsRandom_;
    /// Carries the global timers.
    std::unique_ptr<Node> timers_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> leaving_;
    Transition transition_;
    double transitionTime_ = 0;
    std::vector<std::unique_ptr<Node>> graveyard_;
    Handle<TextBox> focus_;
    ErrorHandler errorHandler_;
    std::vector<std::string> errors_;
    std::uint64_t frames_ = 0;
    bool paused_ = false;
    bool quitting_ = false;
};

namespace detail {
inline Engine* currentEngine = nullptr;
[[noreturn]] void throwNoEngine();
}  // namespace detail

/// The one engine.
inline Engine& engine() {
    if (!detail::currentEngine) detail::throwNoEngine();
    return *detail::currentEngine;
}

}  // namespace ms
