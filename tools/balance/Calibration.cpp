#include "balance/Calibration.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace ms::balance {
namespace {

/// No step moves a factor further than this either way, so that a stage that lost at once is not thrown far off.
constexpr double kLargestStep = 2;
/// The least step of a stage that breaks a rule, so that it moves even when its damage looks right.
constexpr double kGentlest = 0.85;
/// The range of a factor: beyond it the stage's trouble is not the damage of its monsters but a trap or a blast, and
/// scaling would only turn that into a single deadly blow, or take it away.
constexpr double kLeastFactor = 0.25;
constexpr double kGreatestFactor = 6;
/// What counts as nothing having been taken, so that such a stage rises by the largest step.
constexpr double kLeastDamage = 0.05;

double medianDamage(const std::vector<Outcome>& outcomes) {
    std::vector<double> taken;
    for (const Outcome& outcome : outcomes) taken.push_back(outcome.damageTaken);
    if (taken.empty()) return 0;
    std::ranges::sort(taken);
    return taken[taken.size() / 2];
}

/// Only a stage that breaks a rule of winning moves, towards `kDamageAimedAt`, so that the factors settle.
double stepFor(const StageFigures& stage) {
    const double towards = kDamageAimedAt / std::max(medianDamage(stage.full), kLeastDamage);
    if (!fullPowerWins(stage)) return std::clamp(towards, 1 / kLargestStep, kGentlest);
    if (!halfPowerLoses(stage)) return std::clamp(towards, 1 / kGentlest, kLargestStep);
    return 1;
}

std::map<std::string, double> readFactors(const Path& path) {
    const std::optional<std::string> text = readFile(path);
    if (!text) return {};
    std::map<std::string, double> factors;
    const nlohmann::json table = nlohmann::json::parse(*text);
    for (const auto& [code, factor] : table.items()) factors[code] = factor.get<double>();
    return factors;
}

void writeFactors(const std::map<std::string, double>& factors, const Path& path) {
    std::string text = "{\n";
    for (auto entry = factors.begin(); entry != factors.end(); ++entry)
        text +=
            fmt::format("  \"{}\": {}{}\n", entry->first, entry->second, std::next(entry) == factors.end() ? "" : ",");
    text += "}\n";
    if (!writeFile(path, text)) throw Error("cannot write {}", path.string());
}

}  // namespace

void calibrate(const std::vector<StageFigures>& figures, const Path& path) {
    std::map<std::string, double> factors = readFactors(path);
    for (const StageFigures& stage : figures) {
        if (stage.stage.kind == StageKind::activity) continue;
        const double step = stepFor(stage);
        if (step == 1) continue;
        const double factor = factors.contains(stage.stage.code) ? factors[stage.stage.code] : 1;
        factors[stage.stage.code] = std::round(std::clamp(factor * step, kLeastFactor, kGreatestFactor) * 1000) / 1000;
    }
    writeFactors(factors, path);
    fmt::print("damage factors of {} stages written to {}\n", figures.size(), path.string());
}

}  // namespace ms::balance
