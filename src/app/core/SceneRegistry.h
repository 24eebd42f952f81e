#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ms {

class GameScene;
class MyApp;
class TutorialOverlay;
struct NewbieOptions;

namespace msg {
struct SendRoomInfoMessage;
}

using SceneFactory = std::function<std::unique_ptr<GameScene>(MyApp&)>;

/// The names under which the shop is registered with one of its pages open.
inline constexpr const char* kGoldShopPage = "ShopScene:money";
inline constexpr const char* kDiamondShopPage = "ShopScene:diamond";

/// The scenes that can be entered by name, with no arguments, and what else the layers above give the application.
struct SceneRegistry {
    std::map<std::string, SceneFactory> factories;
    /// The overlay of the step that is due on that scene, or null.
    std::function<std::unique_ptr<TutorialOverlay>(MyApp&, GameScene&, NewbieOptions)> makeNewbie;
    /// Starts a live match against a real player; the room is in `User` by then.
    std::function<void(MyApp&, const msg::SendRoomInfoMessage&)> startLiveMatch;

    template <class T>
    void add() {
        factories[T::kName] = [](MyApp& app) { return std::make_unique<T>(app); };
    }
};

}  // namespace ms
