#include "BareGl.h"
#include "HeavyField.h"
#include "Marks.h"
#include "app/battle/BattleHost.h"
#include "app/battle/bullet/BulletFactory.h"
#include "app/battle/monster/Coin.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/stage/Stage.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageRows.h"
#include "app/rules/PreparedRecords.h"
#include "app/scenes/battle/BattleHud.h"
#include "app/scenes/battle/ShipControls.h"
#include "app/user/User.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/platform/Window.h"

namespace ms::bench {
namespace {

using namespace heavy;

constexpr int kProjectiles = 500;
constexpr int kRounds = 60;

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
        // Only the objects move; the director would start waves of its own.
        stage_->onUpdate([this](double dt) { stage_->battle::Map::update(dt); });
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

}  // namespace
}  // namespace ms::bench
