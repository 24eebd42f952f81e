/*
 * Runs a batch of randomized soak sessions, one for each seed, and tells by the exit status
 * whether one failed. The flags fill one Options, from which main builds a Plan for each run, with
 * startOf choosing how that run begins. runPool gets those plans together with a time check and
 * soakOne, which turns a session into a Tally or, when an exception ends it, into an empty result.
 * The totals that come back feed the last line and the exit status.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>

#include "engine/base/Log.h"
#include "soak/Pool.h"
#include "soak/Soak.h"

namespace {

using Clock = std::chrono::steady_clock;

// The initial values hold for flags that are not given. The plan carries the settings that the
// seeds share; its seed, start and inputs are overwritten for each run.
struct Options {
    std::uint64_t firstSeed = 1;
    int seeds = 2;
    long inputs = 1000;
    double minutes = 0;
    int jobs = 1;
    std::string start = "both";
    ms::soak::Plan plan;
};

// Goes by the position of the run, not by its seed: with "all", runs 0 to 3 give newcomer,
// veteran, top and newcomer again.
ms::soak::Start startOf(const Options& options, int run) {
    using ms::soak::Start;
    if (options.start == "both") return run % 2 == 0 ? Start::newcomer : Start::veteran;
    if (options.start == "all") {
        constexpr Start kInTurn[] = {Start::newcomer, Start::veteran, Start::top};
        return kInTurn[run % 3];
    }
    if (options.start == "top") return Start::top;
    // Whatever is left counts as veteran, so a new word allowed for --start needs its own branch
    // above.
    return options.start == "newcomer" ? Start::newcomer : Start::veteran;
}

/// Runs one seed, printing its line, or how to replay it when it fails.
std::optional<ms::soak::Tally> soakOne(const ms::soak::Plan& plan) {
    try {
        const ms::soak::Tally tally = ms::soak::Soak(plan).run();
        fmt::print(
            "seed {} ({}): {} inputs, {} kills ({} checked), {} escapes, {}\n", plan.seed, ms::soak::nameOf(plan.start),
            tally.inputs, tally.kills, tally.killsChecked, tally.escapes,
            tally.compared ? "record compared" : "record not compared: a lent record or another role at the end");
        // Output to a pipe or file is usually buffered, so without this a finished seed's line
        // could appear much later.
        std::fflush(stdout);
        return tally;
    } catch (const std::exception& error) {
        fmt::print("FAILED {}\nReplay: {}\n", error.what(), ms::soak::replayCommand(plan));
        std::fflush(stdout);
        return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App flags("Random touches, keys and waits on the real client and server, with an unreliable link.", "soak");
    // A later option wins, so that a caller can shorten a run that a script sets up.
    flags.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    flags.add_option("--seed", options.firstSeed, "The first seed");
    flags.add_option("--seeds", options.seeds, "How many seeds");
    flags.add_option("--inputs", options.inputs, "Inputs for each seed");
    flags.add_option("--minutes", options.minutes, "Starts no further seed after this long; 0 for no limit");
    flags.add_option("--jobs", options.jobs, "Seeds that run at once, each in a process of its own")
        ->check(CLI::Range(1, 256));
    flags
        .add_option("--start", options.start,
                    "newcomer, veteran, top (every ladder at its end), both (the first two in turn) or all in turn")
        ->check(CLI::IsMember({"newcomer", "veteran", "top", "both", "all"}));
    flags.add_option("--kills", options.plan.kills, "Server kills for each seed, each checked against the record");
    flags.add_option("--refuse", options.plan.refusedPercent, "Percent of requests that the server refuses");
    flags.add_flag("--verbose", options.plan.verbose, "Print every input, and the log");
    // Returns from main on bad flags or a request for help, so nothing below sees unchecked
    // options.
    CLI11_PARSE(flags, argc, argv);
    if (!options.plan.verbose) ms::setLogSink([](std::string_view) {});

    const auto began = Clock::now();
    // The duration counts seconds as a double, so 90 seconds give 1.5 minutes.
    const auto elapsedMinutes = [&] { return std::chrono::duration<double>(Clock::now() - began).count() / 60; };
    std::vector<ms::soak::Plan> plans;
    for (int run = 0; run < options.seeds; ++run) {
        ms::soak::Plan plan = options.plan;
        // With --seed 5 and --seeds 2 the runs get seeds 5 and 6; under "both", 5 is then a
        // newcomer because it comes first.
        plan.seed = options.firstSeed + static_cast<std::uint64_t>(run);
        plan.start = startOf(options, run);
        plan.inputs = options.inputs;
        plans.push_back(plan);
    }
    const ms::soak::PoolResult result = ms::soak::runPool(
        plans, options.jobs, [&] { return options.minutes == 0 || elapsedMinutes() < options.minutes; }, soakOne);

    const ms::soak::Tally& total = result.total;
    fmt::print(
        "soak: {} inputs over {} seeds ({} newcomer, {} later; {} records compared) in {:.1f} minutes with {} "
        "jobs, {} server kills ({} checked), {}\n",
        total.inputs, result.seeds, result.newcomers, result.seeds - result.newcomers, total.compared, elapsedMinutes(),
        options.jobs, total.kills, total.killsChecked,
        result.failures == 0 ? "no failure" : fmt::format("{} FAILED", result.failures));
    // Scripts can rely on the status: one failed seed is enough for 1.
    return result.failures == 0 ? 0 : 1;
}
