/*
 * Judges the battles of each stage against fixed limits on wins, length and stars, and prints the
 * verdicts as a table with totals below. For each stage report() has judge() name the faults and
 * add them to one Tally, from which the summary is printed once the table is done. The two tests
 * of winning stand outside the unnamed namespaces because the calibration decides by them which
 * stages to move. listBattles() applies no limit and prints the outcomes as they are.
 */
#include "balance/Report.h"

#include <fmt/format.h>
#include <algorithm>

namespace ms::balance {
namespace {

// The rules.
constexpr int kFullWins = 9;
// Counts of battles, not shares, like the limit above: both fit runs of kSeeds battles, and a
// stage tried on 5 seeds could not reach 9 wins.
constexpr int kHalfWinsAtMost = 4;
constexpr int kHalfFrom = 10;
constexpr double kShortest = 45;
constexpr double kLongest = 150;

const char* kindName(StageKind kind) {
    switch (kind) {
        case StageKind::campaign: return "campaign";
        case StageKind::elite: return "elite";
        case StageKind::activity: return "activity";
    }
    return "";
}

int wins(const std::vector<Outcome>& outcomes) {
    return static_cast<int>(std::ranges::count_if(outcomes, &Outcome::won));
}

/// Of the won battles, or of all when none was won.
double medianOf(const std::vector<Outcome>& outcomes, double Outcome::*figure) {
    std::vector<double> values;
    for (const Outcome& outcome : outcomes)
        if (outcome.won) values.push_back(outcome.*figure);
    // A stage lost on every seed still shows how long it lasted. With no battles at all the result
    // is 0, which judge() then reports as short.
    if (values.empty())
        for (const Outcome& outcome : outcomes) values.push_back(outcome.*figure);
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // With an even count this is the upper of the two middle values: of 10 battles, the sixth
    // smallest.
    return values[values.size() / 2];
}

double medianSeconds(const std::vector<Outcome>& outcomes) {
    return medianOf(outcomes, &Outcome::seconds);
}

std::array<int, 3> starCounts(const std::vector<Outcome>& outcomes) {
    std::array<int, 3> counts{};
    for (const Outcome& outcome : outcomes)
        for (std::size_t star = 0; star < counts.size(); ++star) counts[star] += outcome.stars[star] ? 1 : 0;
    return counts;
}

// The failed fields count stages, while stars and battles count full-power battles, so that
// dividing the one by the other gives the share of stars earned.
struct Tally {
    int stages = 0;
    int fullFailed = 0;
    int halfFailed = 0;
    int lengthFailed = 0;
    int starFailed = 0;
    std::array<int, 3> stars{};
    int battles = 0;
};

}  // namespace

bool fullPowerWins(const StageFigures& figures) {
    return wins(figures.full) >= kFullWins;
}

bool halfPowerLoses(const StageFigures& figures) {
    // Elite stages are numbered from 1 on their own, so the first nine of them are exempt as well;
    // an activity stage goes by the number of the campaign stage it matches.
    return figures.stage.number < kHalfFrom || figures.stage.easiest || wins(figures.half) <= kHalfWinsAtMost;
}

namespace {

/// The faults of one stage, as short words; empty when it keeps every rule.
std::string judge(const StageFigures& figures, Tally& tally) {
    std::string faults;
    const double median = medianSeconds(figures.full);
    const std::array<int, 3> stars = starCounts(figures.full);
    if (!fullPowerWins(figures)) faults += " too-hard", ++tally.fullFailed;
    if (!halfPowerLoses(figures)) faults += " too-easy", ++tally.halfFailed;
    if (median < kShortest || median > kLongest)
        faults += median < kShortest ? " short" : " long", ++tally.lengthFailed;
    // One fault for the stage, even when two of its stars were missed in every battle.
    if (std::ranges::count(stars, 0) > 0) faults += " star-never", ++tally.starFailed;
    for (std::size_t star = 0; star < stars.size(); ++star) tally.stars[star] += stars[star];
    tally.battles += static_cast<int>(figures.full.size());
    ++tally.stages;
    return faults;
}

}  // namespace

void listBattles(const std::vector<StageFigures>& figures) {
    for (const StageFigures& stage : figures)
        for (const bool half : {false, true})
            for (const Outcome& outcome : half ? stage.half : stage.full)
                fmt::print(
                    "{:<12} {:<4} {:<4} {:>5.0f}s hull {:>3.0f}% taken {:>4.0f}% killed {:>3} of {:>3} stars {}{}{}\n",
                    stage.stage.code, half ? "half" : "full", outcome.won ? "won" : "lost", outcome.seconds,
                    100 * outcome.hullLeft, 100 * outcome.damageTaken, outcome.killed, outcome.spawned,
                    int{outcome.stars[0]}, int{outcome.stars[1]}, int{outcome.stars[2]});
}

int report(const std::vector<StageFigures>& figures) {
    fmt::print("{:<9} {:<12} {:>4} {:>7} {:>5} {:>7} {:>5} {:>7} {:>5}  {:<11} {}\n", "kind", "stage", "no", "power",
               "wins", "half", "wins", "median", "hull", "stars 1/2/3", "faults");
    Tally tally;
    for (const StageFigures& stage : figures) {
        const std::array<int, 3> stars = starCounts(stage.full);
        // Adds to the tally as well, so a second call would count the stage twice. Each fault
        // brings a leading space, and substr(1) below cuts off the first.
        const std::string faults = judge(stage, tally);
        fmt::print("{:<9} {:<12} {:>4} {:>7} {:>5} {:>7} {:>5} {:>6.0f}s {:>4.0f}%  {:>2}/{:>2}/{:>2}    {}\n",
                   kindName(stage.stage.kind), stage.stage.code, stage.stage.number, stage.fullPower, wins(stage.full),
                   stage.halfPower, wins(stage.half), medianSeconds(stage.full),
                   100 * medianOf(stage.full, &Outcome::hullLeft), stars[0], stars[1], stars[2],
                   faults.empty() ? "ok" : faults.substr(1));
    }
    // Faults, not stages: one that is both too hard and too short adds 2.
    const int broken = tally.fullFailed + tally.halfFailed + tally.lengthFailed + tally.starFailed;
    fmt::print(
        "\n{} stages. Won on fewer than {} seeds of {} at full power: {}. Won on more than {} at half power "
        "(from stage {}): {}.\n",
        tally.stages, kFullWins, kSeeds, tally.fullFailed, kHalfWinsAtMost, kHalfFrom, tally.halfFailed);
    fmt::print("Median length outside {:.0f} to {:.0f} s: {}. A star never earned: {}.\n", kShortest, kLongest,
               tally.lengthFailed, tally.starFailed);
    const auto percent = [&](int count) { return tally.battles ? 100.0 * count / tally.battles : 0.0; };
    fmt::print("Stars earned at full power: first {:.0f}%, second {:.0f}%, third {:.0f}% of {} battles.\n",
               percent(tally.stars[0]), percent(tally.stars[1]), percent(tally.stars[2]), tally.battles);
    fmt::print("balance: {} broken rules\n", broken);
    return broken;
}

}  // namespace ms::balance
