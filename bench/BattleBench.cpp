#include <algorithm>

#include "HeavyField.h"
#include "Marks.h"
#include "app/battle/Map.h"
#include "app/battle/bullet/BulletFactory.h"
#include "app/battle/monster/Coin.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/stage/BattleRun.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageRows.h"
#include "app/rules/Loadouts.h"
#include "app/rules/PreparedRecords.h"
#include "app/user/User.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"

namespace ms::bench {
namespace {

using namespace heavy;

constexpr int kFrames = 60;

/// A battlefield crowded with standing monsters, flying coins and projectiles fired from the ship into the crowd, each
/// kept at its number between frames.
class BusyField {
public:
    explicit BusyField(int projectiles)
        : projectiles_(projectiles),
          engine_(Files(defaultResourceDir(), {}), clock_),
          map_(engine_.runScene().add<battle::Map>(battle::BattleContext{content(), user_, random_})) {
        for (int index = 0; index < kMonsters; ++index)
            if (auto monster = battle::Monster::newMonster(kMonster, place(620, 1180), map_))
                map_.addObj(std::move(monster));
        map_.onUpdate([this](double dt) { map_.update(dt); });
        engine_.step();
    }

    /// The seconds of one frame of the engine and the battlefield, after filling up what the last frame used.
    double frame() {
        fill();
        return secondsOf([&] { engine_.step(); });
    }

private:
    Vec2 place(double left, double right) { return {random_.real(left, right), random_.real(60, 660)}; }
    /// Where the guns on the ship fire from.
    Vec2 gunMuzzle() { return {random_.real(150, 250), random_.real(220, 500)}; }

    void fill() {
        for (auto live =
                 std::ranges::count_if(map_.layer(battle::Layer::bullet), [](const auto& shot) { return bool(shot); });
             live < projectiles_; ++live)
            battle::BulletFactory::newBullet(kBullet, {.atk = 1}, gunMuzzle(), random_.real(-15, 15), &map_,
                                             battle::Camp::own);
        while (coins_.size() < kCoins || std::ranges::any_of(coins_, [](const auto& coin) { return !coin; })) {
            std::erase_if(coins_, [](const Handle<battle::Coin>& coin) { return !coin; });
            if (coins_.size() >= kCoins) break;
            coins_.emplace_back(battle::Coin::drop(map_, 0, place(0, 1280)));
        }
    }

    int projectiles_;
    ManualClock clock_;
    Engine engine_;
    User user_;
    Random random_{5};
    battle::Map& map_;
    std::vector<Handle<battle::Coin>> coins_;
};

double medianFrame(int projectiles) {
    BusyField field(projectiles);
    std::vector<double> seconds;
    for (int frame = 0; frame < kFrames; ++frame) seconds.push_back(field.frame());
    return median(seconds);
}

struct FieldFrames {
    double busy = 1e9;
    double crowded = 1e9;
};

/// The quickest of a few rounds of each field, taken in turn, so that other work on the machine neither passes for
/// the battle's own cost nor falls on one field alone.
FieldFrames quickestFrames() {
    constexpr int kRounds = 5;
    FieldFrames quickest;
    for (int round = 0; round < kRounds; ++round) {
        quickest.busy = std::min(quickest.busy, medianFrame(500));
        quickest.crowded = std::min(quickest.crowded, medianFrame(5000));
    }
    return quickest;
}

void heavyField(benchmark::State& state) {
    FieldFrames frames;
    for (auto _ : state) {
        frames = quickestFrames();
        state.SetIterationTime(frames.busy);
    }
    markAtMost("battle, a frame of 100 monsters, 500 projectiles and 300 coins", frames.busy * 1000, 1, "ms");
    markAtMost("battle, ten times the projectiles", frames.crowded / frames.busy, 12, "times the cost");
}
BENCHMARK(heavyField)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A campaign stage from its first wave to its end, as fast as the battle can go with no window.
void ordinaryStage(benchmark::State& state) {
    const ManualClock clock;
    Engine engine(Files(defaultResourceDir(), {}), clock);
    engine.runScene();
    static const Database database = Database::load(Files(defaultResourceDir(), {}));
    const User player = PublicMethod::getInitialData(User{}, database);
    const Loadout loadout = PublicMethod::makeLoadout(player);
    double simulated = 0;
    double wall = 0;
    for (auto _ : state) {
        battle::RunResult result;
        const double seconds = secondsOf(
            [&] { result = battle::BattleRun(database, player, database.taskInfo.at("task30").id, loadout).run(); });
        engine.step();
        state.SetIterationTime(seconds);
        simulated += result.seconds;
        wall += seconds;
    }
    markAtLeast("battle, an ordinary stage against real time", simulated / wall, 300, "times as fast");
}
BENCHMARK(ordinaryStage)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ms::bench
