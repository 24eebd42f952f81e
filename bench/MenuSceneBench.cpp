#include <fmt/format.h>

#include <algorithm>

#include "BareGl.h"
#include "Marks.h"
#include "app/core/MyApp.h"
#include "app/scenes/Scenes.h"
#include "drive/Journey.h"
#include "drive/Rig.h"
#include "engine/base/Log.h"
#include "engine/platform/Window.h"

namespace ms::bench {
namespace {

/// A player far into the game, for whom every screen has the most to show.
constexpr const char* kLateGamePlayer = R"(
admin skip-tutorial
login 老将
until scene MainScene
admin level 60
admin clear 100
admin clear 30 elite
admin heroes 60 5
admin unlock-all
admin grant gold 5000000
admin grant diamond 90000
admin vip 10
admin friends 20
wait 1
)";

/// Battles and the screens that load them have benches of their own; the intro plays a video.
bool isMenu(const std::string& name) {
    for (const char* other : {"LoadingScene", "LoadingToScene", "StageScene", "PvpStageScene", "LogoScene"})
        if (name.starts_with(other)) return false;
    return true;
}

constexpr double kSettleSeconds = 1;
constexpr int kVisitsTimed = 3;
constexpr int kMostFramesToLeave = 60;
constexpr double kMostMilliseconds = 50;

struct Visit {
    std::string scene;
    /// The request to enter, the frame that builds the scene, the next frame and its drawing.
    double opening = 0;
    /// The slowest frame, drawn, while its replies come in and it fills in.
    double slowestAfter = 0;
};

/// Opens scenes in the real client and times each one's build and first frame.
class SceneVisitor {
public:
    SceneVisitor() {
        Journey(rig_).play(kLateGamePlayer);
        rig_.window();
    }

    Visit visit(const std::string& name) {
        const GameScene* leaving = &rig_.app().scene();
        const auto entered = [&] { return &rig_.app().scene() != leaving; };
        double seconds = secondsOf([&] { rig_.app().enterScene(name); });
        // The scene that is left may slide out first; those frames belong to it.
        for (int frame = 0; !entered() && frame < kMostFramesToLeave; ++frame)
            seconds = secondsOf([&] { rig_.step(); });
        if (!entered()) throw Error("{} did not open", name);
        Visit visit{name, seconds + drawnFrame()};
        for (double waited = 0; waited < kSettleSeconds; waited += kStepSeconds)
            visit.slowestAfter = std::max(visit.slowestAfter, drawnFrame());
        return visit;
    }

private:
    double drawnFrame() {
        return secondsOf([&] {
            rig_.step();
            rig_.window().draw();
            finishDrawing();
        });
    }

    Rig rig_;
};

/// The best of several visits, since the machine may be busy with other work.
Visit bestOf(SceneVisitor& visitor, const std::string& name) {
    Visit best = visitor.visit(name);
    for (int visit = 1; visit < kVisitsTimed; ++visit) {
        const Visit next = visitor.visit(name);
        best.opening = std::min(best.opening, next.opening);
        best.slowestAfter = std::min(best.slowestAfter, next.slowestAfter);
    }
    return best;
}

/// The first visit to each scene loads its pictures; the visits after it are the ones that count.
void menuScenes(benchmark::State& state) {
    SceneVisitor visitor;
    std::vector<Visit> visits;
    for (auto _ : state) {
        for (const auto& [name, factory] : gameScenes().factories) {
            if (!isMenu(name)) continue;
            try {
                const Visit first = visitor.visit(name);
                visits.push_back(bestOf(visitor, name));
                fmt::print(
                    "  {:26} {:5.1f} ms, then frames of at most {:5.1f} ms; {:5.1f} ms with its pictures loading\n",
                    name, visits.back().opening * 1e3, visits.back().slowestAfter * 1e3, first.opening * 1e3);
            } catch (const std::exception& error) {
                fmt::print("  {:26} failed: {}\n", name, error.what());
                markAtMost(name + " opens", 1, 0, "failures");
                continue;
            }
        }
    }
    const Visit& slowest = *std::ranges::max_element(visits, {}, &Visit::opening);
    const Visit& busiest = *std::ranges::max_element(visits, {}, &Visit::slowestAfter);
    state.counters["scenes"] = static_cast<double>(visits.size());
    markAtMost(fmt::format("the slowest menu scene ({}), built and drawn", slowest.scene), slowest.opening * 1e3,
               kMostMilliseconds, "ms");
    markAtMost(fmt::format("the slowest frame of a menu scene filling in ({})", busiest.scene),
               busiest.slowestAfter * 1e3, kMostMilliseconds, "ms");
}
BENCHMARK(menuScenes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ms::bench
