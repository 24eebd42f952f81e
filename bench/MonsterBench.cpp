/*
 * Times one battle frame under a steady load of monsters and coins, and marks the median against a
 * limit in milliseconds. The field sits in a plain scene with a minimal host, and both the field
 * and the choices made here draw from one random source. Monsters are topped up before the first
 * frame and after each timed one, outside the timing, so kills do not lighten the frames that
 * follow. The coins are dropped once, ahead of the frames.
 */
#include "Marks.h"
#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/monster/Coin.h"
#include "app/battle/monster/Monster.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/user/User.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"

namespace ms::bench {
namespace {

constexpr int kMonsters = 100;
constexpr int kCoins = 300;
constexpr int kFrames = 300;

class QuietHost final : public battle::BattleHost {
public:
    explicit QuietHost(Node& node) : node_(node) {}
    Node& node() override { return node_; }

private:
    Node& node_;
};

/// A hundred monsters of the content walk their paths and fight while three hundred coins fly. A third of the
/// millisecond that a heavy field may take.
void monsterField(benchmark::State& state) {
    const ManualClock clock;
    Engine engine(Files(defaultResourceDir(), {}), clock);
    Scene& scene = engine.runScene();
    const Database database = Database::load(Files(defaultResourceDir(), {}));
    const User user;
    Random random(5);
    auto& field = scene.add<battle::Map>(battle::BattleContext{database, user, random});
    QuietHost host(scene);
    field.scene = &host;

    // These are pointers into `database`, which is const and outlives both lists.
    std::vector<const db::Monster*> rows;
    for (const db::Monster& row : database.monsters)
        if (!row.isBoss() && row.groupModule.empty()) rows.push_back(&row);
    std::vector<const db::PathGroup*> paths;
    for (const db::PathGroup& group : database.pathGroup)
        if (group.type != db::PathType::heading) paths.push_back(&group);

    const auto fill = [&] {
        // When `newMonster` gives nothing, the count stays as it was and the loop draws another
        // row, place and path.
        while (field.targetCount() < kMonsters) {
            const db::Monster& row = *random.pick(rows);
            const Vec2 at{random.real(700, 1200), random.real(150, 600)};
            if (auto monster = battle::Monster::newMonster(row.code, at, field, nullptr, random.pick(paths)->code)) {
                monster->stun = 0;
                field.addObj(std::move(monster));
            }
        }
    };
    std::vector<double> frames;
    for (auto _ : state) {
        fill();
        for (int coin = 0; coin < kCoins; ++coin)
            battle::Coin::drop(field, 1, {random.real(300, 1200), random.real(100, 600)});
        for (int frame = 0; frame < kFrames; ++frame) {
            frames.push_back(secondsOf([&] {
                field.update(kStepSeconds);
                engine.step();
            }));
            fill();
        }
    }
    // The median is in seconds, so 0.0002 becomes 0.2 ms.
    markAtMost("battle, a frame of 100 monsters and 300 coins", median(frames) * 1000, 0.3, "ms");
}
BENCHMARK(monsterField)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ms::bench
