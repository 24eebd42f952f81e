/*
 * Runs the game server as a single loop: main reads the flags into the options and calls serve,
 * which loads the database, builds the server and polls it until a signal sets the stop flag. With
 * --commands, each turn first runs the lines waiting on the standard input. A failing command is
 * logged and the loop goes on, while an exception from anywhere else in serve ends the program
 * with status 1.
 */
#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include "app/db/Database.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "server/Server.h"

namespace {

// The pause after each turn: at 4 ms the loop makes at most about 250 turns a second.
constexpr std::chrono::milliseconds kPollInterval{4};

// Written by the signal handler, which may portably do little more than set a flag of this type.
volatile std::sig_atomic_t stopRequested = 0;

/// Administrator commands typed on the standard input, one a line, for whoever entered last.
class CommandLines {
public:
    /// The next whole line, without waiting.
    std::optional<std::string> next() {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        // A timeout of 0 makes poll return at once, so read is called only when it will not hold
        // up the server.
        if (poll(&input, 1, 0) > 0) {
            char chunk[512];
            const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
            if (got > 0) pending_.append(chunk, static_cast<std::size_t>(got));
        }
        // A line may arrive in pieces or several in one chunk. The unfinished rest stays in
        // pending_ for a later call, so text without a line end is not run.
        const std::size_t end = pending_.find('\n');
        if (end == std::string::npos) return std::nullopt;
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
    }

private:
    std::string pending_;
};

void runCommand(ms::server::Server& server, const std::string& line) {
    if (line.empty()) return;
    try {
        server.admin(line);
        ms::logLine("done: {}", line);
    } catch (const std::exception& error) {
        ms::logLine("refused: {}", error.what());
    }
}

void serve(const ms::server::ServerOptions& options, const ms::Path& resourceDir, bool commands) {
    const ms::Database database = ms::Database::load(ms::Files(resourceDir, options.dataDir));
    const ms::SystemClock clock;
    // Locals are destroyed in reverse order, so the database and the clock outlive the server that
    // is given them.
    ms::server::Server server(options, database, clock);

    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { stopRequested = 1; });
    }
    // Asks the server for its port instead of reading the options, since port 0 lets it pick a
    // free one.
    ms::logLine("listening on {}:{}", options.bindAddress, server.port());
    ms::logLine("relay on {}, rendezvous on {}", server.relayPort(), server.rendezvousPort());
    CommandLines lines;
    while (!stopRequested) {
        if (commands) {
            while (const auto line = lines.next()) runCommand(server, *line);
        }
        server.poll();
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The random seed is only a default: --seed overwrites it, which makes draws repeatable.
    ms::server::ServerOptions options{.dataDir = ms::defaultDataDir() / "server", .seed = std::random_device()()};
    ms::Path resourceDir = ms::defaultResourceDir();

    CLI::App flags("The local stand-in for Mothership's login and logic servers.");
    flags.add_option("--bind", options.bindAddress, "Address to listen on")->capture_default_str();
    flags.add_option("--port", options.port, "Port to listen on; 0 picks a free one")->capture_default_str();
    flags.add_option("--data-dir", options.dataDir, "Folder of the players' store")->capture_default_str();
    flags.add_option("--res", resourceDir, "Folder of the built resources")->capture_default_str();
    flags.add_option("--seed", options.seed, "Seed of draws and drops; random by default");
    flags.add_option("--rendezvous-port", options.rendezvousPort, "UDP port where live matches find a direct path")
        ->capture_default_str();
    flags.add_flag("--admin", options.admin, "Accept administrator commands from every player");
    bool commands = false;
    flags.add_flag("--commands", commands, "Run administrator commands typed on the standard input");
    // On a bad flag or --help this macro returns from main, so nothing below it runs.
    CLI11_PARSE(flags, argc, argv);

    // Whoever started the server may be waiting for its first line.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        serve(options, resourceDir, commands);
    } catch (const std::exception& error) {
        fmt::print(stderr, "mothership-server: {}\n", error.what());
        return 1;
    }
}
