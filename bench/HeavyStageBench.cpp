#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <numeric>

#include "HeaviestStage.h"
#include "Marks.h"
#include "app/battle/stage/Stage.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "app/scenes/battle/StageScene.h"
#include "app/scenes/campaign/ReadyScene.h"
#include "drive/Journey.h"
#include "drive/Rig.h"
#include "drive/ScreenReader.h"
#include "engine/base/Files.h"
#include "engine/platform/Window.h"

namespace ms::bench {
namespace {

/// Far enough along for every stage, with a general at every station of the ship, seated by drag from the roster's
/// places on the lineup screen.
constexpr const char* kPlayer = R"(
admin skip-tutorial
login 先锋
until scene MainScene
admin level 100
admin clear 200
admin clear 200 elite
admin unlock-all
admin grant diamond 9000
admin grant guanyu_101_1
admin grant xuzhu_101_1
admin grant zhaoyun_101_1
admin grant huangzhong_101_1
admin grant zhugeliang_101_1
admin open-unit 2
admin open-unit 3
admin open-unit 4
admin open-unit 5
wait 1
open TeamScene
wait 1
drag 153 440 832 460
wait 1
drag 290 440 1148 460
wait 1
drag 564 440 832 260
wait 1
drag 153 290 1148 260
wait 1
tap save
until scene MainScene
)";

constexpr int kMostHeroLevel = 100;
constexpr int kHeroLevelStep = 5;

/// Raises the generals until the lineup has the power that the stage recommends, as the ranking's player had.
int matchPower(Rig& rig, Journey& journey, double power) {
    int reached = 0;
    for (int level = kHeroLevelStep; level <= kMostHeroLevel && reached < power; level += kHeroLevelStep) {
        journey.play(fmt::format("admin heroes {} 3\nwait 0.5\n", level));
        User player = rig.app().user();
        reached = PublicMethod::checkPower(player, rig.app().db());
    }
    return reached;
}

/// The battle being played, or null once it has been left.
StageScene* battleOf(Rig& rig) {
    return dynamic_cast<StageScene*>(&rig.app().scene());
}

/// From the briefing into the battle, past a warning when the player is weaker than the stage asks and the offers of
/// supplies and doubled drops, with the ship aiming by itself.
void enterBattle(Rig& rig, Journey& journey) {
    journey.play("until scene ReadyScene\nwait 1\ntap play\nwait 1\n");
    if (!ScreenReader::find("strengthen").empty()) journey.play("tap fight\n");
    journey.play("until node propsBack\ntap 640 120\nuntil scene StageScene\nwait 2\n");
    if (!ScreenReader::find("doubleDrop").empty()) journey.play("tap close\nuntil no node doubleDrop\n");
    journey.play("until node auto\n");
    if (!battleOf(rig)->map().modes().isAutoCombat) journey.play("tap auto\n");
}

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
    fmt::print("  a lineup of power {} for a stage that recommends {}\n", matchPower(rig, journey, stage.fightingCap),
               stage.fightingCap);
    Window& window = rig.showWindow();
    const Difficulty difficulty = stage.kind == balance::StageKind::elite ? Difficulty::elite : Difficulty::normal;
    rig.app().enterScene<ReadyScene>(std::optional<int>{stage.id}, std::optional<Difficulty>{difficulty});
    enterBattle(rig, journey);

    std::vector<double> frames;
    StageLoad most{stage};
    for (auto _ : state) {
        for (StageScene* battle = battleOf(rig);
             battle && !battle->map().outcome().clear && std::ssize(frames) * kStepSeconds < kMostBattleSeconds;
             battle = battleOf(rig)) {
            most.keepHeavier(loadNow(battle->map(), stage));
            frames.push_back(secondsOf([&] {
                rig.step();
                window.draw();
                window.present();
            }));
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
