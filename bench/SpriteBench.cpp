/*
 * Compares the engine's frame of many moving sprites with a bare replay of the same quads. The
 * engine's part covers both stepping and drawing, the replay drawing alone. The mark is the ratio
 * of the two medians, so it depends less on the speed of the machine than a time would.
 */
#include "BareGl.h"
#include "Marks.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Window.h"

namespace ms::bench {
namespace {

constexpr int kSprites = 3000;

void addMovingSprites(Scene& scene) {
    Random random;
    const auto anywhere = [&] { return Vec2{random.real(0, screen::width), random.real(0, screen::height)}; };
    for (int i = 0; i < kSprites; ++i) {
        Sprite& sprite = scene.add<Sprite>("data/kit/star_on.png").at(anywhere()).rotated(random.real(0, 360));
        // The first leg starts from the random place above; from then on the sprite goes back and
        // forth between the two targets, two seconds each way.
        sprite.run(act::forever(act::sequence(act::moveTo(2, anywhere()), act::moveTo(2, anywhere()))));
    }
}

/// Each round steps and draws the scene, then draws the very same quads bare.
void movingSprites(benchmark::State& state) {
    const ManualClock clock;
    Engine engine(Files(defaultResourceDir(), {}), clock);
    Window window(engine, {.offscreen = true});
    addMovingSprites(engine.runScene());
    BareGl bare;
    std::vector<double> ours;
    std::vector<double> theirs;
    for (auto _ : state) {
        ours.push_back(secondsOf([&] {
            engine.step();
            window.draw();
            finishDrawing();
        }));
        state.SetIterationTime(ours.back());
        // No step comes between the timed draw and this one, so the recorded quads stand where the
        // timed ones stood.
        bare.record(window.renderer(), [&] { window.draw(); });
        theirs.push_back(secondsOf([&] { bare.replay(); }));
    }
    state.counters["bare ms"] = median(theirs) * 1000;
    // Medians of 2.4 ms and 2 ms give 1.2, which meets the mark.
    markAtMost("3,000 moving sprites", median(ours) / median(theirs), 1.3, "times a bare GL loop");
}
BENCHMARK(movingSprites)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ms::bench
