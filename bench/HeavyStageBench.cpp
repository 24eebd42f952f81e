#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <numeric>

#include "HeaviestStage.h"
#include "Marks.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/rules/StageNavigation.h"
#include "app/scenes/battle/StageScene.h"
#include "app/scenes/campaign/ReadyScene.h"
#include "drive/Journey.h"
#include "drive/Rig.h"
#include "engine/base/Files.h"
#include "engine/platform/Window.h"

namespace ms::bench {
namespace {

/// Far enough along for every stage, with the strongest generals that the administrator can give.
constexpr const char* kPlayer = R"(
admin skip-tutorial
login 先锋
until scene MainScene
admin level 100
admin clear 200
admin clear 200 elite
admin heroes 100 5
admin unlock-all
admin grant diamond 9000
wait 1
)";

/// From the briefing, past the warning that the player is weaker than the stage and the offers of supplies and doubled
/// drops, into the battle, with the ship aiming by itself.
constexpr const char* kIntoBattle = R"(
until scene ReadyScene
wait 1
tap play
tap fight
until node propsBack
tap 640 120
until scene StageScene
until node doubleDrop
tap close
until no node doubleDrop
tap auto
)";

constexpr double kMostBattleSeconds = 150;
constexpr double kFramesMark = 30;
constexpr double kResidentMark = 400;

/// The heaviest stage that the campaign's briefing opens; the ranking is printed.
balance::StageUnderTest heaviestStage() {
    const std::vector<StageLoad> loads = stageLoads(Database::load(Files(defaultResourceDir(), {})));
    for (std::size_t place = 0; place < std::min<std::size_t>(5, loads.size()); ++place)
        fmt::print("  {:14} {:3} monsters and {:3} projectiles at once\n", loads[place].stage.code,
                   loads[place].monsters, loads[place].projectiles);
    const auto heaviest = std::ranges::find_if(
        loads, [](const StageLoad& load) { return load.stage.kind != balance::StageKind::activity; });
    if (heaviest == loads.end()) throw Error("no campaign stage");
    return heaviest->stage;
}

/// Megabytes resident at the most since the last reset.
double residentPeak() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::strtod(line.c_str() + 6, nullptr) / 1024;
    throw Error("no VmHWM in /proc/self/status");
}

/// So that the peak belongs to the game alone, not to the headless battles that ranked the stages.
void resetResidentPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The real client and server on the heaviest stage, stepped, drawn and shown in a window as fast as they go.
void heavyStage(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run it under xvfb-run");
        return;
    }
    const balance::StageUnderTest stage = heaviestStage();
    resetResidentPeak();
    Rig rig;
    Journey journey(rig);
    journey.play(kPlayer);
    Window& window = rig.showWindow();
    const Difficulty difficulty = stage.kind == balance::StageKind::elite ? Difficulty::elite : Difficulty::normal;
    rig.app().enterScene<ReadyScene>(std::optional<int>{stage.id}, std::optional<Difficulty>{difficulty});
    journey.play(kIntoBattle);

    std::vector<double> frames;
    StageLoad most{stage};
    for (auto _ : state) {
        while (rig.sceneName() == "StageScene" && std::ssize(frames) * kStepSeconds < kMostBattleSeconds) {
            frames.push_back(secondsOf([&] {
                rig.step();
                window.draw();
                window.present();
            }));
            if (auto* battle = dynamic_cast<StageScene*>(&rig.app().scene()))
                most.keepHeavier(loadNow(battle->map(), stage));
        }
    }
    fmt::print("  drawn: at most {} monsters and {} projectiles at once\n", most.monsters, most.projectiles);
    const double seconds = std::accumulate(frames.begin(), frames.end(), 0.0);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["slowest ms"] = *std::ranges::max_element(frames) * 1e3;
    markAtLeast(fmt::format("the heaviest stage ({}) in a window, over {:.0f} s of play", stage.code,
                            std::ssize(frames) * kStepSeconds),
                static_cast<double>(frames.size()) / seconds, kFramesMark, "frames a second");
    markAtMost("the game at its peak, resident", residentPeak(), kResidentMark, "MB");
}
BENCHMARK(heavyStage)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ms::bench
