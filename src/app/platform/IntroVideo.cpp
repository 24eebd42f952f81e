/*
 * Plays the intro in the host's video player and calls `onEnd_` when it completes or will not
 * start. `play` starts a timer that retries until the player reports that it is playing. On
 * Android, going to the background removes the player, and coming back makes a new one and seeks
 * to the remembered position; on iOS the same player is paused and resumed.
 */
#include "app/platform/IntroVideo.h"

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr int kChecks = 6;
constexpr double kCheckSeconds = 1;
constexpr double kRewindSeconds = 1;
/// Above everything but the curtains.
constexpr int kVideoZ = 99998;

}  // namespace

IntroVideo::IntroVideo(Node& scene, std::function<void()> onEnd) : scene_(scene), onEnd_(std::move(onEnd)) {
    Host& host = engine().host();
    if (host.platform() == Platform::ios) {
        scene.onEvent(hostEvent::backgroundIos, [this] {
            if (player_) player_->pauseVideo();
        });
        scene.onEvent(hostEvent::foregroundIos, [this] {
            if (player_) player_->resumeVideo();
        });
    } else if (host.platform() == Platform::android) {
        scene.onEvent(hostEvent::background, [this] { toBackground(); });
        scene.onEvent(hostEvent::foreground, [this] { toForeground(); });
    }
}

double IntroVideo::now() const {
    return engine().clock().now();
}

void IntroVideo::create() {
    if (player_ || engine().host().platform() == Platform::desktop) return;
    std::unique_ptr<VideoPlayer> player = engine().host().makeVideoPlayer(kFile);
    if (!player) return;
    player->onVideoEvent = [this](VideoPlayer::Event event) { onEvent(event); };
    player_ = scene_.adopt(std::move(player));
    player_->atZ(kVideoZ);
}

void IntroVideo::remove() {
    if (player_) player_.get()->remove();
    playing_ = false;
    scene_.stop(checks_);
}

bool IntroVideo::play() {
    if (!player_) return false;
    player_->setFullScreen();
    start();
    checksLeft_ = kChecks;
    checks_ = scene_.every(kCheckSeconds, [this] { check(); });
    return true;
}

void IntroVideo::start() {
    player_->play();
    playBegin_ = now();
    playedBefore_ = 0;
}

// Runs once a second. The count falls from 6, so checks one to five start an idle player again and
// the sixth ends the video.
void IntroVideo::check() {
    --checksLeft_;
    if (checksLeft_ <= 0) scene_.stop(checks_);
    if (playing_ || !player_) return;
    if (checksLeft_ > 0) return start();
    end();
}

void IntroVideo::onEvent(VideoPlayer::Event event) {
    switch (event) {
        case VideoPlayer::Event::playing: playing_ = true; return logLine("PLAYING");
        case VideoPlayer::Event::paused: return logLine("PAUSED");
        case VideoPlayer::Event::stopped: playing_ = false; return logLine("STOPPED");
        case VideoPlayer::Event::completed: logLine("COMPLETED"); return end();
    }
}

void IntroVideo::end() {
    remove();
    // Comes last, after the player and the timer are gone, because it leads away from this scene.
    onEnd_();
}

void IntroVideo::toBackground() {
    engine().setPaused(true);
    // Remembered before `stopVideo`, whose stopped event clears `playing_`.
    replay_ = playing_;
    if (!playing_) return;
    player_->stopVideo();
    playedBefore_ += now() - playBegin_;
    if (player_) player_.get()->remove();
    playing_ = false;
}

void IntroVideo::toForeground() {
    engine().setPaused(false);
    if (!replay_) return;
    replay_ = false;
    // Begun at 10 s and sent to the background at 14.5 s, the video has played 4.5 s and resumes
    // at 3.5 s; under one second played, it resumes at 0.
    const double resumeAt = std::max(0.0, playedBefore_ - kRewindSeconds);
    create();
    if (!player_) return;
    player_->seekTo(resumeAt);
    playBegin_ = now();
    player_->setFullScreen();
    // Not `start`, which would set `playedBefore_` back to zero.
    player_->play();
}

}  // namespace ms
