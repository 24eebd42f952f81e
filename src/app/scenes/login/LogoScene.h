#pragma once

#include "app/core/GameScene.h"

namespace ms {

/// Plays the logo once, and goes on to the login.
class LogoScene final : public GameScene {
public:
    static constexpr const char* kName = "LogoScene";

    explicit LogoScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }
};

}  // namespace ms
