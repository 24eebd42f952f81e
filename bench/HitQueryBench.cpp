#include <atomic>
#include <cstdlib>
#include <new>

#include "Marks.h"
#include "app/battle/Map.h"
#include "app/db/Database.h"
#include "app/user/User.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"

// Counts the heap allocations of the whole program, so that a stretch of work can be shown to make none.
namespace {
std::atomic<long> gAllocations{0};
}

// Kept out of line: inlined, the optimiser sees malloc() and free() meet operator new and delete, and takes that
// for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace ms::bench {
namespace {

constexpr int kTargets = 100;
constexpr int kQueries = 10000;

/// A plain circle in some layer.
class Target final : public battle::Actor {
public:
    Target(battle::Layer layer, double radius, bool inGrid)
        : Actor([&] {
              battle::ActorSpec spec;
              spec.radius = radius;
              spec.noInGrid = !inGrid;
              return spec;
          }()),
          layer_(layer) {
        setAnchor(anchor::center);
    }
    battle::Layer layer() const override { return layer_; }

private:
    battle::Layer layer_;
};

/// A shot in the thick of a hundred monsters asks what it touches, as every projectile does every frame.
void hitQuery(benchmark::State& state) {
    const ManualClock clock;
    Engine engine(Files(defaultResourceDir(), {}), clock);
    Scene& scene = engine.runScene();
    const Database database;
    const User user;
    Random random(3);
    auto& field = scene.add<battle::Map>(battle::BattleContext{database, user, random});
    for (int index = 0; index < kTargets; ++index)
        field.addObj(std::make_unique<Target>(battle::Layer::monster, 30, true))
            .setPosition({random.real(400, 900), random.real(200, 500)});
    auto& shot = field.addObj(std::make_unique<Target>(battle::Layer::bullet, 20, false));
    shot.setPosition({650, 350});
    field.update(kStepSeconds);
    long hits = 0;
    long allocations = 0;
    for (auto _ : state) {
        const long before = gAllocations.load();
        for (int query = 0; query < kQueries; ++query)
            field.queryObject(shot, [&](battle::Actor&) { ++hits; }, {battle::Layer::monster, battle::Layer::boss});
        allocations += gAllocations.load() - before;
    }
    benchmark::DoNotOptimize(hits);
    // Setting the field up allocates; a counter that saw none is not the one in use.
    if (gAllocations.load() == 0) allocations = -1;
    markAtMost("battle, heap allocations in a hit query", allocations < 0 ? 1e9 : static_cast<double>(allocations), 0,
               "allocations");
}
BENCHMARK(hitQuery)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ms::bench
