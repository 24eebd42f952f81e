#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Node.h"

namespace ms {

enum class Platform { desktop, android, ios };

/// What a phone's host broadcasts when the game leaves the screen and comes back; hear them with `Node::onEvent`.
namespace hostEvent {
constexpr const char* background = "event_come_to_background";
constexpr const char* foreground = "event_come_to_foreground";
constexpr const char* backgroundIos = "event_come_to_background_ios";
constexpr const char* foregroundIos = "event_come_to_foreground_ios";
}  // namespace hostEvent

/// What the native side returns or calls back with: a text on Android, a record on iOS.
struct BridgeAnswer {
    /// 0 when the call went through.
    int errorCode = 0;
    bool flag = false;
    std::string text;
    std::map<std::string, std::string> record;

    bool ok() const { return errorCode == 0; }
};

/// Called on the main thread, possibly many frames later.
using BridgeCallback = std::function<void(const BridgeAnswer&)>;
using BridgeValue = std::variant<bool, int, double, std::string, BridgeCallback>;

/// The phone's full-screen video player.
class VideoPlayer : public Node {
public:
    enum class Event { playing, paused, stopped, completed };

    virtual void play() = 0;
    virtual void pauseVideo() = 0;
    virtual void resumeVideo() = 0;
    virtual void stopVideo() = 0;
    virtual void seekTo(double seconds) = 0;
    /// Fills the screen, keeping the video's shape.
    virtual void setFullScreen() = 0;

    std::function<void(Event)> onVideoEvent;
};

/// The native application around the game. This base class is the desktop, where no bridge answers.
class Host {
public:
    static constexpr int kNoSuchMethod = -3;

    virtual ~Host() = default;

    virtual Platform platform() const { return Platform::desktop; }
    /// Only the Android build listens for its back key; the desktop and iOS builds leave it unarmed.
    bool hasBackKey() const { return platform() == Platform::android; }
    /// Calls a static method of the Android host activity; `signature` is like "(Ljava/lang/String;I)V".
    virtual BridgeAnswer callAndroid(const std::string& /*method*/, const std::string& /*signature*/,
                                     const std::vector<BridgeValue>& /*arguments*/) {
        return {kNoSuchMethod};
    }
    /// Calls a method of an iOS class with named arguments.
    virtual BridgeAnswer callIos(const std::string& /*className*/, const std::string& /*method*/,
                                 const std::map<std::string, BridgeValue>& /*arguments*/) {
        return {kNoSuchMethod};
    }
    /// Null where there is no player.
    virtual std::unique_ptr<VideoPlayer> makeVideoPlayer(const std::string& /*path*/) { return nullptr; }
};

}  // namespace ms
