/*
 * Reads the command line, plays one journey and returns 0 when it plays through or 1 when it
 * throws. Log lines pass through a sink to a short list of recent entries and, when asked for, to
 * the trace; both are globals shared by the sink and the player. On a failure the screen and those
 * entries are printed with the error.
 */
#include <CLI/CLI.hpp>
#include <deque>
#include <iostream>
#include <optional>

#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "drive/Trace.h"
#include "engine/base/Log.h"

namespace {

constexpr std::size_t kLogLinesKept = 14;
// The nearer of this limit and ",user=" cuts an entry: without that mark, find gives npos, and a
// line of 3000 characters keeps its first 2500.
constexpr std::size_t kLongestLogEntry = 2500;

std::deque<std::string> recentLog;
std::optional<ms::Trace> trace;

void keepLogLine(std::string_view line) {
    if (trace) trace->logLine(line);
    // The crash report holds the whole player record, which would bury the trace above it.
    recentLog.emplace_back(line.substr(0, std::min(line.find(",user="), kLongestLogEntry)));
    if (recentLog.size() > kLogLinesKept) recentLog.pop_front();
}

int play(const std::string& file, std::uint64_t seed, std::optional<ms::ServerElsewhere> elsewhere) {
    // Stands outside the try, so that the scene still exists when the handler describes it. What
    // its own constructor throws goes to the handler in main.
    ms::Rig rig(seed, elsewhere);
    try {
        ms::Journey journey(rig, trace ? &*trace : nullptr);
        file == "-" ? journey.play(std::cin, "input") : journey.playFile(file);
        // Inside the try, so that an error from this last step is reported with the screen and the
        // log too.
        rig.step();
        return 0;
    } catch (const std::exception& error) {
        fmt::print("The screen:\n{}\nThe log:\n{}\n\nFAILED {}\n", ms::ScreenReader::describe(),
                   fmt::join(recentLog, "\n"), error.what());
        return 1;
    }
}

void printAndKeep(std::string_view line) {
    fmt::print("{}\n", line);
    keepLogLine(line);
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    std::uint64_t seed = 1;
    bool verbose = false;
    std::string traceFile;
    ms::ServerElsewhere elsewhere{.rendezvousPort = ms::Config{}.rendezvousPort};
    CLI::App flags("Plays a journey on the real client and server; see docs/journeys.md.", "drive");
    flags.add_option("file", file, "The journey, or - for standard input")->required();
    flags.add_option("--seed", seed, "Seed of both sides");
    flags.add_flag("--verbose", verbose, "Print the whole log as it comes");
    flags.add_option("--trace", traceFile, "Write the inputs and scenes to this file, for play_window.py");
    auto* serverPort = flags.add_option("--server-port", elsewhere.port,
                                        "Play against the server that listens there, on the wall clock");
    flags.add_option("--rendezvous-port", elsewhere.rendezvousPort, "Where that server's live matches meet")
        ->needs(serverPort)
        ->capture_default_str();
    CLI11_PARSE(flags, argc, argv);
    try {
        if (!traceFile.empty()) trace.emplace(traceFile);
        // With --verbose and no trace the default sink stays, and recentLog remains empty.
        if (!verbose || trace) ms::setLogSink(verbose ? printAndKeep : keepLogLine);
        // Whether --server-port was given decides, not its value; without it the rendezvous port
        // is not passed on.
        return play(file, seed, *serverPort ? std::optional(elsewhere) : std::nullopt);
    } catch (const std::exception& error) {
        fmt::print(stderr, "drive: {}\n", error.what());
        return 1;
    }
}
