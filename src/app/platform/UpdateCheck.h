#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace ms {

class MyApp;
class UpdateManager;
struct UpdateNotice;

/// The check that a channel's login runs first. It only asks whether the client is up to date; any other answer
/// hands over to the update scene, which does the work and starts the game again.
class UpdateCheck {
public:
    explicit UpdateCheck(MyApp& app);
    ~UpdateCheck();

    /// Covers the screen and checks; every event goes to the callback.
    void doUpdate(std::function<void(const UpdateNotice&)> onEvent);
    /// Lifts the curtain, if it is up.
    void closeWait();
    /// A moment later, leaves the game for the update scene.
    void skipToUpdataVersion();

    /// The channel's own login follows an up-to-date answer; any other answer but progress leads to the update.
    static void onEvent(UpdateCheck& check, const UpdateNotice& notice, const std::function<void()>& login);

private:
    void startWait();

    MyApp& app_;
    std::unique_ptr<UpdateManager> manager_;
    Handle<Node> wait_;
};

}  // namespace ms
