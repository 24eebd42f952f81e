#pragma once

#include <functional>

#include "engine/platform/Host.h"

namespace ms {

/// The intro video that a newcomer watches before the first battle, in the phone's own player. On Android it is
/// stopped when the game goes to the background and started again a second before that point when it comes back;
/// one that will not start is given up after six seconds. A desktop has no player, and nothing here happens there.
class IntroVideo {
public:
    static constexpr const char* kFile = "res/video/titles.mp4";

    /// The listeners and timers belong to the scene; `onEnd` leads on to the battle.
    IntroVideo(Node& scene, std::function<void()> onEnd);

    /// Makes the player, unless there is one.
    void create();
    void remove();
    bool exists() const { return static_cast<bool>(player_); }
    /// Plays it full-screen and watches that it starts; false when there is no player.
    bool play();

private:
    void onEvent(VideoPlayer::Event event);
    void check();
    void start();
    void toBackground();
    void toForeground();
    void end();
    double now() const;

    Node& scene_;
    std::function<void()> onEnd_;
    Handle<VideoPlayer> player_;
    bool playing_ = false;
    double playBegin_ = 0;
    double playedBefore_ = 0;
    bool replay_ = false;
    int checksLeft_ = 0;
    TaskId checks_{};
};

}  // namespace ms
