#pragma once

#include "app/battle/TestSetting.h"
#include "app/core/GameScene.h"

namespace ms {

class Button;

/// The door to the developer's test battle: it installs the test record, clears the debug overlays and offers a
/// switch for each, and starts the battle.
class TestScene final : public GameScene {
public:
    static constexpr const char* kName = "TestScene";

    explicit TestScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

private:
    void addSwitch(const char* text, bool TestSetting::*flag, Vec2 at);
    void start();
};

}  // namespace ms
