#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// A mark is a figure that the game must reach. `bench` prints them all last, and fails when one is missed.
// A name given again replaces its earlier figure.

namespace ms::bench {

void markAtMost(const std::string& name, double figure, double limit, const std::string& unit);
void markAtLeast(const std::string& name, double figure, double limit, const std::string& unit);

/// Wall-clock seconds that the work takes.
double secondsOf(const std::function<void()>& work);
double median(std::vector<double> figures);

}  // namespace ms::bench
