// balance [--jobs N] [--only CODE ...] [--battles] [--calibrate FILE]: plays every campaign, elite and activity stage
// on ten seeds with automatic aim, with a lineup at the stage's recommended power and one at half of it, prints the
// figures of each stage and a summary, and fails when a rule of difficulty is broken. The battles are shared among
// worker processes.
// --calibrate rescales the stages' damage factors in FILE by what it measured.

#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/db/Database.h"
#include "balance/Calibration.h"
#include "balance/Lineups.h"
#include "balance/Report.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace ms::balance {
namespace {

/// Long past the longest stage that is allowed: a battle still going then is lost.
constexpr double kTimeLimit = 300;

struct Job {
    std::size_t stage = 0;
    bool half = false;
    std::uint64_t seed = 0;
};

struct Done {
    std::size_t job = 0;
    Outcome outcome;
};

std::vector<Job> jobsFor(std::size_t stages) {
    std::vector<Job> jobs;
    for (std::size_t stage = 0; stage < stages; ++stage)
        for (const bool half : {false, true})
            for (int seed = 1; seed <= kSeeds; ++seed) jobs.push_back({stage, half, static_cast<std::uint64_t>(seed)});
    return jobs;
}

/// Plays every `workers`-th job from `first` on, and writes what it found to the file `out`, which it alone opens.
void work(const Database& database, const std::vector<StageFigures>& figures, const std::vector<User>& players,
          const std::vector<Job>& jobs, std::size_t first, std::size_t workers, const Path& out) {
    setLogSink([](std::string_view) {});
    ManualClock clock;
    Engine engine(Files(defaultResourceDir(), {}), clock);
    engine.runScene();
    std::FILE* file = std::fopen(out.c_str(), "wb");
    if (!file) throw Error("cannot write {}", out.string());
    for (std::size_t index = first; index < jobs.size(); index += workers) {
        const Job& job = jobs[index];
        const User& player = players[2 * job.stage + (job.half ? 1 : 0)];
        const Done done{index, play(database, player, figures[job.stage].stage, job.seed, kTimeLimit)};
        std::fwrite(&done, sizeof done, 1, file);
    }
    if (std::fclose(file) != 0) throw Error("cannot write {}", out.string());
}

/// Reads back what a worker wrote into the figures.
void gather(const Path& out, const std::vector<Job>& jobs, std::vector<StageFigures>& figures) {
    std::FILE* file = std::fopen(out.c_str(), "rb");
    if (!file) throw Error("a worker left no {}", out.string());
    Done done;
    while (std::fread(&done, sizeof done, 1, file) == 1) {
        const Job& job = jobs.at(done.job);
        (job.half ? figures[job.stage].half : figures[job.stage].full).push_back(done.outcome);
    }
    std::fclose(file);
}

/// Runs the jobs in `workers` processes and gathers their outcomes into the figures.
void runAll(const Database& database, std::vector<StageFigures>& figures, const std::vector<User>& players,
            std::size_t workers) {
    const std::vector<Job> jobs = jobsFor(figures.size());
    const TemporaryDir folder;
    const auto outputOf = [&](std::size_t worker) { return folder.path() / std::to_string(worker); };
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (std::size_t worker = 0; worker < workers; ++worker) {
        const pid_t child = fork();
        if (child < 0) throw Error("could not start a worker");
        if (child == 0) {
            try {
                work(database, figures, players, jobs, worker, workers, outputOf(worker));
                std::_Exit(EXIT_SUCCESS);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "worker %zu: %s\n", worker, error.what());
                std::_Exit(EXIT_FAILURE);
            }
        }
        children.push_back(child);
    }
    bool failed = false;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed) throw Error("a worker failed");
    for (std::size_t worker = 0; worker < workers; ++worker) gather(outputOf(worker), jobs, figures);
    for (const StageFigures& stage : figures)
        if (stage.full.size() != kSeeds || stage.half.size() != kSeeds)
            throw Error("battles of {} are missing", stage.stage.code);
}

int run(std::size_t workers, const std::vector<std::string>& only, bool battles, const std::string& calibration) {
    const Files files(defaultResourceDir(), {});
    const Database database = Database::load(files);
    const LineupMaker maker(database);
    std::vector<StageFigures> figures;
    std::vector<User> players;
    for (const StageUnderTest& stage : stagesOf(database)) {
        if (!only.empty() && std::ranges::find(only, stage.code) == only.end()) continue;
        User full = maker.playerOfPower(stage.fightingCap, stage.fitGuns);
        User half = maker.playerOfPower(stage.fightingCap / 2, stage.fitGuns);
        figures.push_back({.stage = stage, .fullPower = full.power, .halfPower = half.power});
        players.push_back(std::move(full));
        players.push_back(std::move(half));
    }
    const auto start = std::chrono::steady_clock::now();
    runAll(database, figures, players, workers);
    if (battles) listBattles(figures);
    const int broken = report(figures);
    if (!calibration.empty()) calibrate(figures, calibration);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("{} battles in {:.0f} s on {} workers\n", figures.size() * 2 * kSeeds, took.count(), workers);
    return broken == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace ms::balance

int main(int argc, char** argv) {
    CLI::App flags("Plays every stage with lineups of given power, against the rules of difficulty.", "balance");
    std::size_t workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::string> only;
    flags.add_option("--jobs", workers, "worker processes")->check(CLI::Range(1, 512));
    bool battles = false;
    flags.add_option("--only", only, "stage codes to play, instead of all");
    flags.add_flag("--battles", battles, "list every battle");
    std::string calibration;
    flags.add_option("--calibrate", calibration,
                     "the table of the stages' damage factors (content/battle/stage_damage.json) to rescale");
    CLI11_PARSE(flags, argc, argv);
    try {
        return ms::balance::run(workers, only, battles, calibration);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
