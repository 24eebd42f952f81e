#include <thread>

#include "BareGl.h"
#include "HeavyField.h"
#include "Marks.h"
#include "app/battle/BattleHost.h"
#include "app/battle/bullet/BulletFactory.h"
#include "app/battle/monster/Coin.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/stage/Stage.h"
#include "app/battle/stage/WaveResources.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/rules/PreparedRecords.h"
#include "app/scenes/battle/BattleHud.h"
#include "app/scenes/battle/ShipControls.h"
#include "app/user/User.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/platform/Window.h"
#include "extension/Skeleton.h"

namespace ms::bench {
namespace {

using namespace heavy;

constexpr int kProjectiles = 500;
constexpr int kRounds = 60;
constexpr int kPreloadRounds = 3;

/// The battle's host with nothing to say: the display is what is measured.
class QuietHost final : public battle::BattleHost {
public:
    explicit QuietHost(Node& node) : node_(node) {}
    Node& node() override { return node_; }

private:
    Node& node_;
};

/// A stage's field and background crowded with monsters, projectiles and coins, under the battle's display.
class DrawnField {
public:
    DrawnField() : user_(PublicMethod::getInitialData(User{}, content())) {
        Scene& scene = engine_.runScene();
        host_ = std::make_unique<QuietHost>(scene);
        auto stage = std::make_unique<battle::Stage>(battle::BattleContext{content(), user_, random_},
                                                     content().taskInfo.at("task05").id);
        stage->scene = host_.get();
        stage_ = &scene.adopt(std::move(stage));
        stage_->setZ(-1);
        auto& hud = scene.add<BattleHud>(host_->display, false, false);
        hud.stageUI(*stage_);
        hud.updateHP(300, 394, 394);
        hud.add<ShipControls>(host_->display, content(), user_, ShipControlsMode{.hiding = true, .autoBox = true},
                              ShipControls::Hooks{});
        for (int index = 0; index < kMonsters; ++index)
            if (auto monster = battle::Monster::newMonster(kMonster, place(620, 1180), *stage_))
                stage_->addObj(std::move(monster));
        // Only the objects move, and a preload when one is started; the director would start waves of its own.
        stage_->onUpdate([this](double dt) {
            stage_->battle::Map::update(dt);
            stage_->stepPreload();
        });
    }

    void fill() {
        auto live =
            std::ranges::count_if(stage_->layer(battle::Layer::bullet), [](const auto& shot) { return bool(shot); });
        for (; live < kProjectiles; ++live)
            battle::BulletFactory::newBullet(kBullet, {.atk = 1}, {random_.real(150, 250), random_.real(220, 500)},
                                             random_.real(-15, 15), stage_, battle::Camp::own);
        std::erase_if(coins_, [](const Handle<battle::Coin>& coin) { return !coin; });
        while (coins_.size() < kCoins) coins_.emplace_back(battle::Coin::drop(*stage_, 0, place(0, 1280)));
    }

    Engine& engine() { return engine_; }
    Window& window() { return window_; }
    battle::Stage& stage() { return *stage_; }

private:
    Vec2 place(double left, double right) { return {random_.real(left, right), random_.real(60, 660)}; }

    ManualClock clock_;
    Engine engine_{Files(defaultResourceDir(), {}), clock_};
    Window window_{engine_, {.offscreen = true}};
    User user_;
    Random random_{5};
    std::unique_ptr<QuietHost> host_;
    battle::Stage* stage_ = nullptr;
    std::vector<Handle<battle::Coin>> coins_;
};

/// Each round steps and draws the field with its display, then draws the very same quads bare.
void drawnBattle(benchmark::State& state) {
    DrawnField field;
    BareGl bare;
    std::vector<double> ours;
    std::vector<double> theirs;
    int drawCalls = 0;
    for (auto _ : state) {
        field.fill();
        field.engine().step();
        ours.push_back(secondsOf([&] {
            field.window().draw();
            finishDrawing();
        }));
        state.SetIterationTime(ours.back());
        drawCalls = std::max(drawCalls, field.window().renderer().stats().drawCalls);
        bare.record(field.window().renderer(), [&] { field.window().draw(); });
        theirs.push_back(secondsOf([&] { bare.replay(); }));
    }
    state.counters["bare ms"] = median(theirs) * 1000;
    markAtMost("the heavy battle with its display, drawn", median(ours) / median(theirs), 1.5, "times a bare GL loop");
    markAtMost("the heavy battle with its display, draw calls", drawCalls, 60, "calls");
}
BENCHMARK(drawnBattle)->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The wave of the campaign's scripts with the most skeletons to load.
const db::Wave& mostSkeletonsWave(const Database& database, std::vector<std::string>& skeletons) {
    const db::Wave* most = nullptr;
    for (const db::Stage& stage : database.taskInfo) {
        for (const db::Wave& wave : database.script(stage.worldcode)) {
            battle::ResourceSets sets;
            battle::loadTimelineItemRes(database, wave, sets);
            if (most && sets.skeletons.size() <= skeletons.size()) continue;
            most = &wave;
            skeletons.assign(sets.skeletons.begin(), sets.skeletons.end());
        }
    }
    return *most;
}

/// Forgets the skeletons and every texture, so that the next loads read and decode afresh.
void forget(Engine& engine, const std::vector<std::string>& skeletons) {
    for (const std::string& dir : skeletons) Skeleton::removeArmatureCache(dir);
    engine.assets().purge();
}

/// Frames kept to the game's step, as the window keeps them.
class PacedFrames {
public:
    explicit PacedFrames(DrawnField& field) : field_(field) {}

    /// The step's own time, and the whole frame's with the drawing.
    void frame() {
        const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStepSeconds);
        field_.fill();
        frames.push_back(secondsOf([&] {
            steps.push_back(secondsOf([&] { field_.engine().step(); }));
            field_.window().draw();
            finishDrawing();
        }));
        std::this_thread::sleep_until(due);
    }

    std::vector<double> steps;
    std::vector<double> frames;

private:
    DrawnField& field_;
};

double slowest(const std::vector<double>& figures) {
    return *std::ranges::max_element(figures);
}

/// A frame's step of a preload on a field with nothing else to do: the load's own cost to the main thread.
std::vector<double> bareLoadSteps(const db::Wave& wave) {
    ManualClock clock;
    Engine engine{Files(defaultResourceDir(), {}), clock};
    Window window{engine, {.offscreen = true}};
    // The resource index is read once, before any battle.
    engine.assets().hasPicture("data/stage/aim.png");
    Node& owner = engine.runScene().add();
    battle::WavePreload preload;
    // Stepped within the frame's step, as the director steps it.
    owner.onUpdate([&](double) { preload.step(owner); });
    preload.start(content(), &wave);
    std::vector<double> steps;
    while (preload.begin) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStepSeconds);
        steps.push_back(secondsOf([&] { engine.step(); }));
        std::this_thread::sleep_until(due);
    }
    return steps;
}

/// The heavy battle, drawn, while the next wave's skeletons load, against the same battle between waves; and what
/// a preload's frame costs the main thread, against the same skeletons each read within a frame, as they were
/// before a worker read them.
void preloadFrames(benchmark::State& state) {
    std::vector<std::string> skeletons;
    const db::Wave& wave = mostSkeletonsWave(content(), skeletons);
    std::vector<double> inFrame;
    std::vector<double> bare;
    auto field = std::make_unique<DrawnField>();
    PacedFrames calm(*field);
    PacedFrames loading(*field);
    for (auto _ : state) {
        forget(field->engine(), skeletons);
        for (const std::string& dir : skeletons)
            inFrame.push_back(secondsOf([&] {
                Skeleton::loadArmatureData(dir);
                finishDrawing();
            }));
        forget(field->engine(), skeletons);
        battle::Stage& stage = field->stage();
        for (std::size_t round = 0; round < skeletons.size() + 5; ++round) calm.frame();
        stage.reloadFor(&wave);
        while (stage.preload().begin) loading.frame();
        state.SetIterationTime(slowest(loading.frames));
    }
    state.counters["skeletons"] = static_cast<double>(skeletons.size());
    state.counters["frame between waves, slowest ms"] = slowest(calm.frames) * 1000;
    state.counters["frame while loading, slowest ms"] = slowest(loading.frames) * 1000;
    state.counters["step between waves, slowest ms"] = slowest(calm.steps) * 1000;
    state.counters["step while loading, slowest ms"] = slowest(loading.steps) * 1000;
    state.counters["read in a frame, slowest ms"] = slowest(inFrame) * 1000;
    field.reset();
    for (int round = 0; round < kPreloadRounds; ++round)
        std::ranges::copy(bareLoadSteps(wave), std::back_inserter(bare));
    state.counters["load's own step, slowest ms"] = slowest(bare) * 1000;
    markAtMost("a skeleton preload's slowest frame on the main thread", slowest(bare) / slowest(inFrame), 0.33,
               "times the slowest skeleton read within a frame");
}
BENCHMARK(preloadFrames)->Iterations(kPreloadRounds)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ms::bench
