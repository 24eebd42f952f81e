/*
 * Measures how long the content database takes to load and how much the heap grows meanwhile. Each
 * round loads a fresh database; the time marked is the median, the memory the largest growth.
 */
#include <malloc.h>

#include <algorithm>

#include "Marks.h"
#include "app/db/Database.h"
#include "engine/base/Files.h"

namespace ms::bench {
namespace {

// Large blocks are mapped outside the arenas and counted apart, so both figures are added.
double heapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// What the start loads; stage scripts are read later, one for each battle.
void loadRegistry(benchmark::State& state) {
    const Files files(defaultResourceDir(), {});
    std::vector<double> seconds;
    double megabytes = 0;
    for (auto _ : state) {
        const double before = heapMegabytes();
        Database database;
        seconds.push_back(secondsOf([&] { database = Database::load(files); }));
        state.SetIterationTime(seconds.back());
        megabytes = std::max(megabytes, heapMegabytes() - before);
    }
    markAtMost("content registry, loading", median(seconds), 0.3, "s");
    markAtMost("content registry, memory", megabytes, 60, "MB");
}
BENCHMARK(loadRegistry)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ms::bench
