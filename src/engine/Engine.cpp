/*
 * Runs the scene, its transitions, timers, input and error reports, for one engine at a time. Each
 * step advances the scheduler, then the transition, and last destroys the nodes buried meanwhile.
 * A replaced scene leaves the tree at once, but during a transition it is kept for drawing, and
 * touches are ignored until it is buried.
 */
#include "engine/Engine.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/widgets/TextBox.h"

namespace ms {

void detail::throwNoEngine() {
    throw Error("no engine is running");
}

Timer& Timer::operator=(Timer&& other) noexcept {
    cancel();
    // Emptying the other's owner keeps its later cancel() from stopping the timer that this one
    // now holds.
    owner_ = std::exchange(other.owner_, {});
    id_ = other.id_;
    return *this;
}

void Timer::cancel() {
    if (Node* owner = owner_.get()) owner->stop(id_);
}

Engine::Engine(Files files, const Clock& clock)
    : clock_(clock),
      files_(std::make_unique<Files>(std::move(files))),
      assets_(std::make_unique<Assets>(*files_)),
      audio_(std::make_unique<Audio>(*files_)),
      host_(std::make_unique<Host>()),
      touches_(std::make_unique<TouchDispatcher>()),
      timers_(std::make_unique<Node>()) {
    // A throw here skips the destructor, so the engine already running stays registered.
    if (detail::currentEngine) throw Error("an engine is already running");
    detail::currentEngine = this;
    timers_->enterTree();
}

// The scene, host and timers go while currentEngine is still set, so their destructors can still
// reach the engine.
Engine::~Engine() {
    clearScene();
    host_.reset();
    timers_.reset();
    detail::currentEngine = nullptr;
}

void Engine::setHost(std::unique_ptr<Host> host) {
    host_ = std::move(host);
}

void Engine::replaceScene(std::unique_ptr<Scene> scene, std::optional<Transition> transition) {
    touches_->cancelAll();
    // A second replacement during a transition drops the scene that was still leaving.
    if (leaving_) bury(std::move(leaving_));
    if (scene_) {
        scene_->exitTree();
        scene_->killTree();
        if (transition) {
            leaving_ = std::move(scene_);
            transition_ = *transition;
            transitionTime_ = 0;
        } else {
            bury(std::move(scene_));
        }
    }
    scene_ = std::move(scene);
    Scene& entering = *scene_;
    entering.enterTree();
    // enterTree() may itself replace the scene. The entering one then lies in the graveyard, so
    // the reference still holds, and running() tells that it must not be notified.
    if (!leaving_ && entering.running()) guard([&] { entering.onTransitionFinished(); });
}

void Engine::clearScene() {
    if (leaving_) bury(std::move(leaving_));
    if (scene_) scene_->exitTree();
    if (scene_) bury(std::move(scene_));
    emptyGraveyard();
}

// Destruction waits for the graveyard to be emptied, so a node can be buried from within its own
// callback.
void Engine::bury(std::unique_ptr<Node> node) {
    node->killTree();
    graveyard_.push_back(std::move(node));
}

// The list is swapped out before it is cleared, so burials made meanwhile go into a fresh list for
// the next round.
void Engine::emptyGraveyard() {
    // A destructor may bury more nodes.
    while (!graveyard_.empty()) std::exchange(graveyard_, {}).clear();
}

void Engine::step() {
    if (paused_) return;
    ++frames_;
    scheduler_.step(kStepSeconds);
    advanceTransition();
    emptyGraveyard();
}

void Engine::advance(double seconds) {
    for (auto frames = std::lround(seconds / kStepSeconds); frames > 0; --frames) step();
}

void Engine::advanceTransition() {
    if (!leaving_) return;
    transitionTime_ += kStepSeconds;
    // Half a step of tolerance absorbs rounding in the sum: a transition ten steps long ends on
    // the tenth, where 10.5 is no longer below 10, and not on the ninth.
    if (transitionTime_ + kStepSeconds / 2 < transition_.seconds) return;
    bury(std::move(leaving_));
    guard([this] { scene_->onTransitionFinished(); });
}

// These timers hang on a node outside the scene, so they survive a change of scene.
Timer Engine::after(double seconds, std::function<void()> callback) {
    return {*timers_, timers_->after(seconds, std::move(callback))};
}

Timer Engine::every(double seconds, std::function<void()> callback) {
    return {*timers_, timers_->every(seconds, std::move(callback))};
}

Timer Engine::everyFrame(std::function<void(double)> callback) {
    return {*timers_, timers_->onUpdate(std::move(callback))};
}

PausedActions Engine::pauseAllActions() {
    return scene_ ? scheduler_.pauseActionsUnder(*scene_) : PausedActions{};
}

void Engine::touch(TouchPhase phase, Vec2 location, int id) {
    if (!scene_ || leaving_) return;
    switch (phase) {
        case TouchPhase::began:
            // Focus is dropped before the touch is dispatched, so the nodes it reaches already see
            // the box without it.
            if (focus_ && !focus_->hitTest(location)) setFocus(nullptr);
            return touches_->begin(*scene_, id, location);
        case TouchPhase::moved: return touches_->move(id, location);
        case TouchPhase::ended: return touches_->end(id, location);
        case TouchPhase::cancelled: return touches_->cancelAll();
    }
}

// A focused box takes the key alone, even during a transition.
void Engine::pressKey(Key key) {
    if (focus_) {
        guard([&] { focus_->pressKey(key); });
    } else if (scene_ && !leaving_) {
        TouchDispatcher::sendKey(*scene_, key);
    }
}

void Engine::releaseKey(Key key) {
    if (!focus_ && scene_ && !leaving_) TouchDispatcher::sendKeyRelease(*scene_, key);
}

void Engine::broadcast(std::string_view event) {
    if (scene_) TouchDispatcher::broadcast(*scene_, event);
}

void Engine::setFocus(TextBox* box) {
    if (box == focus_.get()) return;
    // The focus has already moved when the old box is told. Its callback may change the focus
    // again, so focus_ is tested afresh below.
    const Handle<TextBox> previous = std::exchange(focus_, box);
    if (previous) guard([&] { previous->focusChanged(); });
    if (focus_) guard([&] { focus_->focusChanged(); });
}

void Engine::reportError(const std::string& message) {
    constexpr std::size_t kErrorsKept = 32;
    const std::string trace = takeTrace();
    const std::string rule(40, '-');
    logLine("{}\nSCRIPT ERROR: {}\n\n{}{}", rule, message, trace, rule);
    // The 33rd message pushes out the oldest.
    if (errors_.size() == kErrorsKept) errors_.erase(errors_.begin());
    errors_.push_back(message);
    try {
        if (errorHandler_) errorHandler_(message, trace);
    } catch (const std::exception& error) {
        logLine("the error handler failed too: {}", error.what());
    }
}

void Engine::draw(Renderer& renderer) {
    if (!scene_) return;
    guard([&] {
        if (leaving_) return transition_.draw(renderer, *leaving_, *scene_, transitionTime_ / transition_.seconds);
        scene_->visit(renderer, {});
    });
}

}  // namespace ms
