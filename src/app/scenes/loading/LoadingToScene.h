#pragma once

#include "app/core/GameScene.h"

namespace ms {

/// The loading screen on the way into the city, from the login or out of a fight: it empties the caches that the
/// last screen filled, loads the city's skeletons one a frame, and then enters the scene that it was given.
class LoadingToScene final : public GameScene {
public:
    static constexpr const char* kName = "LoadingToScene";
    /// The running scene answers as a battle loader does, so that checks of the scene's name see both.
    static constexpr const char* kSceneName = "LoadingScene:city";
    /// Waits this long after the last skeleton, so that the loading animation is seen to finish.
    static constexpr double kEnterDelay = 0.1;

    explicit LoadingToScene(MyApp& app, std::string target = "MainScene");
    bool exitsOnBackKey() const override { return true; }

    /// The skeletons that a scene needs preloaded; none for most.
    static std::vector<std::string> preloadFor(std::string_view scene);

private:
    void onEnter() override;
    void loadStep();

    std::string target_;
    std::vector<std::string> pending_;
    TaskId loading_{};
};

}  // namespace ms
