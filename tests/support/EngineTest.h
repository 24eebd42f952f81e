/*
 * Gives a test a running engine with touch input and a clock that moves only when told to, while
 * log output is discarded until the fixture goes.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace ms {

/// An engine with an empty scene and no window. Files written to `files().writablePath()` are found as resources.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        setLogSink([](std::string_view) {});
        engine_.files().prependSearchPath(dir_.path());
    }
    ~EngineTest() override { setLogSink(nullptr); }

    void write(const std::string& name, const std::string& bytes) {
        // A failed ASSERT returns from this helper only, so the calling test carries on.
        ASSERT_TRUE(engine_.files().writeLocal(name, bytes));
    }

    void tap(Vec2 place) {
        engine_.touch(TouchPhase::began, place);
        engine_.touch(TouchPhase::ended, place);
    }
    void tap(const Node& node) { tap(node.node2scene(node.bounds().center())); }

    void drag(Vec2 from, Vec2 to) {
        constexpr int kFrames = 5;
        engine_.touch(TouchPhase::began, from);
        for (int frame = 1; frame <= kFrames; ++frame) {
            // The five moves end exactly on `to`: from x 300 to 900 they pass 420, 540, 660, 780
            // and 900, with a frame after each.
            engine_.touch(TouchPhase::moved, from + (to - from) * frame / kFrames);
            engine_.step();
        }
        engine_.touch(TouchPhase::ended, to);
    }

    // The order matters: the engine is built from the directory and the clock, and is destroyed
    // before them.
    TemporaryDir dir_;
    ManualClock clock_;
    Engine engine_{Files(defaultResourceDir(), dir_.path()), clock_};
    Scene& scene_ = engine_.runScene();
};

}  // namespace ms
