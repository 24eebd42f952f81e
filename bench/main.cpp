/*
 * Runs the registered benchmarks and gathers the marks they set into one table, which is printed
 * at the end. The exit code is 0 when no mark is missed, 1 when one is, and 2 for an unknown
 * argument.
 */
#include <algorithm>
#include <chrono>
#include <map>

#include "Marks.h"
#include "engine/base/Log.h"

namespace ms::bench {
namespace {

struct Mark {
    std::string text;
    bool met;
};

// Keyed by name, so a mark set twice keeps its last figure, and the report comes out in order of
// name.
std::map<std::string, Mark> marks;

int reportMarks() {
    fmt::print("\n");
    for (const auto& [name, mark] : marks) fmt::print("{:6} {}: {}\n", mark.met ? "ok" : "MISSED", name, mark.text);
    const auto missed = std::ranges::count_if(marks, [](const auto& entry) { return !entry.second.met; });
    fmt::print("bench: {} of {} marks met\n", std::ssize(marks) - missed, marks.size());
    return missed == 0 ? 0 : 1;
}

}  // namespace

void markAtMost(const std::string& name, double figure, double limit, const std::string& unit) {
    marks[name] = {fmt::format("{:.4g} {} (at most {})", figure, unit, limit), figure <= limit};
}

void markAtLeast(const std::string& name, double figure, double limit, const std::string& unit) {
    marks[name] = {fmt::format("{:.4g} {} (at least {})", figure, unit, limit), figure >= limit};
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. An even count takes the upper of the two middle figures: 100 figures give
// index 50. An empty list throws from `at`.
double median(std::vector<double> figures) {
    std::ranges::sort(figures);
    return figures.at(figures.size() / 2);
}

}  // namespace ms::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // The empty sink drops log lines, which would otherwise mix with the report.
    ms::setLogSink([](std::string_view) {});
    benchmark::RunSpecifiedBenchmarks();
    return ms::bench::reportMarks();
}
