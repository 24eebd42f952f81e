// bot [--seed N] [--stage 30 --within 7] [--goal 100 --horizon 40 --stuck 7]: plays a new account as a thrifty player
// would, against a server of its own, and prints each game day. It fails when campaign stage `stage` is not cleared
// within `within` days, or when the campaign cannot go on: stage `goal` not cleared within `horizon` days, or
// `stuck` days in a row that clear no new stage.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>

#include "bot/Bot.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace ms::bot {
namespace {

struct Marks {
    int stage = 30;
    int within = 7;
    int goal = 100;
    int horizon = 40;
    int stuck = 7;
    bool verbose = false;
};

void print(const DayReport& day, bool verbose) {
    const std::string next = day.nextCap ? fmt::format("{:.0f}", *day.nextCap) : "-";
    fmt::print("day {:>2}  level {:>3}  stage {:>3}  power {:>7} / next {:>7}  energy {:>4}  battles {:>3} ({} lost)\n",
               day.day, day.level, day.stage, day.power, next, day.energyUsed, day.battles, day.lost);
    if (verbose) fmt::print("        {}\n", day.holdings);
    std::fflush(stdout);
}

/// The first day that ended with the stage cleared.
std::optional<int> dayOfStage(const std::vector<DayReport>& days, int stage) {
    for (const DayReport& day : days)
        if (day.stage >= stage) return day.day;
    return std::nullopt;
}

/// The most days in a row that cleared no new stage.
int longestStall(const std::vector<DayReport>& days) {
    int longest = 0;
    int stall = 0;
    int before = 0;
    for (const DayReport& day : days) {
        stall = day.stage > before ? 0 : stall + 1;
        longest = std::max(longest, stall);
        before = day.stage;
    }
    return longest;
}

int run(std::uint64_t seed, const Marks& marks) {
    setLogSink([](std::string_view) {});
    const Database database = Database::load(Files(defaultResourceDir(), {}));
    const auto start = std::chrono::steady_clock::now();
    Bot bot(database, {.seed = seed, .days = marks.horizon, .lastStage = std::max(marks.stage, marks.goal)});
    const std::vector<DayReport> days = bot.run([&](const DayReport& day) { print(day, marks.verbose); });
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    if (marks.verbose) {
        for (const Attempt& attempt : bot.attempts())
            fmt::print("stage {:>3}  level {:>3}  power {:>7} / recommended {:>7.0f}  {}\n", attempt.stage,
                       attempt.level, attempt.power, attempt.recommended,
                       attempt.won ? fmt::format("won, {} stars", attempt.stars) : "lost");
    }
    const std::optional<int> reached = dayOfStage(days, marks.stage);
    const std::optional<int> goal = dayOfStage(days, marks.goal);
    const int stall = longestStall(days);
    bool held = true;
    const auto say = [&](bool ok, const std::string& line) {
        fmt::print("{} {}\n", ok ? "ok  " : "FAIL", line);
        held = held && ok;
    };
    say(reached && *reached <= marks.within,
        reached ? fmt::format("stage {} on day {} (mark: day {})", marks.stage, *reached, marks.within)
                : fmt::format("stage {} not reached in {} days", marks.stage, days.size()));
    say(goal.has_value(), goal ? fmt::format("stage {} on day {} (mark: day {})", marks.goal, *goal, marks.horizon)
                               : fmt::format("stage {} not reached in {} days", marks.goal, marks.horizon));
    say(stall < marks.stuck, fmt::format("{} days at most without a new stage (mark: under {})", stall, marks.stuck));
    fmt::print("played in {:.0f} s\n", took.count());
    return held ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace ms::bot

int main(int argc, char** argv) {
    CLI::App flags("Plays a new account with what the game gives and nothing bought, a game day at a time.", "bot");
    std::uint64_t seed = 1;
    ms::bot::Marks marks;
    flags.add_option("--seed", seed, "of the server and the battles");
    flags.add_option("--stage", marks.stage, "the stage to clear ...")->check(CLI::PositiveNumber);
    flags.add_option("--within", marks.within, "... within so many game days")->check(CLI::PositiveNumber);
    flags.add_option("--goal", marks.goal, "the stage that shows the campaign goes on ...")->check(CLI::PositiveNumber);
    flags.add_option("--horizon", marks.horizon, "... cleared within so many game days")->check(CLI::PositiveNumber);
    flags.add_option("--stuck", marks.stuck, "days in a row without a new stage that count as a dead end")
        ->check(CLI::PositiveNumber);
    flags.add_flag("--verbose", marks.verbose, "describe the lineup, the units and the bag at each day's end");
    CLI11_PARSE(flags, argc, argv);
    try {
        return ms::bot::run(seed, marks);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
