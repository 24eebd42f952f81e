#pragma once

#include "app/scenes/loading/LoadingScene.h"

namespace ms {

/// The battle's loading screen, unchanged, leading into the test battle.
class TestLoadingScene final : public LoadingScene {
public:
    explicit TestLoadingScene(MyApp& app) : LoadingScene(app) {}

private:
    void changeScene() override;
};

}  // namespace ms
