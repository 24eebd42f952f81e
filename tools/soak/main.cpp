#include <CLI/CLI.hpp>
#include <chrono>

#include "engine/base/Log.h"
#include "soak/Soak.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::uint64_t firstSeed = 1;
    int seeds = 2;
    long inputs = 1000;
    double minutes = 0;
    std::string start = "both";
    ms::soak::Plan plan;
};

ms::soak::Start startOf(const Options& options, int run) {
    if (options.start == "both") return run % 2 == 0 ? ms::soak::Start::newcomer : ms::soak::Start::veteran;
    return options.start == "newcomer" ? ms::soak::Start::newcomer : ms::soak::Start::veteran;
}

/// Runs one seed; answers whether it passed, printing how to replay it when not.
bool soakOne(const Options& options, ms::soak::Plan plan, ms::soak::Tally& total) {
    try {
        const ms::soak::Tally tally = ms::soak::Soak(plan).run();
        total.inputs += tally.inputs;
        total.kills += tally.kills;
        total.killsChecked += tally.killsChecked;
        total.escapes += tally.escapes;
        total.compared += tally.compared;
        fmt::print(
            "seed {}: {} inputs, {} kills ({} checked), {} escapes, {}\n", plan.seed, tally.inputs, tally.kills,
            tally.killsChecked, tally.escapes,
            tally.compared ? "record compared" : "record not compared: a lent record or another role at the end");
        return true;
    } catch (const std::exception& error) {
        fmt::print("FAILED {}\nReplay: soak --seed {} --seeds 1 --start {} --inputs {} --kills {} --refuse {}\n",
                   error.what(), plan.seed, plan.start == ms::soak::Start::newcomer ? "newcomer" : "veteran",
                   options.inputs, plan.kills, plan.refusedPercent);
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App flags("Random touches, keys and waits on the real client and server, with an unreliable link.", "soak");
    flags.add_option("--seed", options.firstSeed, "The first seed");
    flags.add_option("--seeds", options.seeds, "How many seeds, one after another");
    flags.add_option("--inputs", options.inputs, "Inputs for each seed");
    flags.add_option("--minutes", options.minutes, "Starts no further seed after this long; 0 for no limit");
    flags.add_option("--start", options.start, "newcomer, veteran, or both in turn")
        ->check(CLI::IsMember({"newcomer", "veteran", "both"}));
    flags.add_option("--kills", options.plan.kills, "Server kills for each seed, each checked against the record");
    flags.add_option("--refuse", options.plan.refusedPercent, "Percent of requests that the server refuses");
    flags.add_flag("--verbose", options.plan.verbose, "Print every input, and the log");
    CLI11_PARSE(flags, argc, argv);
    if (!options.plan.verbose) ms::setLogSink([](std::string_view) {});

    const auto began = Clock::now();
    const auto elapsedMinutes = [&] { return std::chrono::duration<double>(Clock::now() - began).count() / 60; };
    ms::soak::Tally total;
    int run = 0;
    for (; run < options.seeds && (options.minutes == 0 || elapsedMinutes() < options.minutes); ++run) {
        ms::soak::Plan plan = options.plan;
        plan.seed = options.firstSeed + static_cast<std::uint64_t>(run);
        plan.start = startOf(options, run);
        plan.inputs = options.inputs;
        if (!soakOne(options, plan, total)) return 1;
    }
    fmt::print(
        "soak: {} inputs over {} seeds ({} records compared) in {:.1f} minutes, {} server kills ({} checked), "
        "no failure\n",
        total.inputs, run, total.compared, elapsedMinutes(), total.kills, total.killsChecked);
    return 0;
}
