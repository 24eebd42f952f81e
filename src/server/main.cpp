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

constexpr std::chrono::milliseconds kPollInterval{4};

volatile std::sig_atomic_t stopRequested = 0;

void serve(const ms::server::ServerOptions& options, const ms::Path& resourceDir) {
    const ms::Database database = ms::Database::load(ms::Files(resourceDir, options.dataDir));
    const ms::SystemClock clock;
    ms::server::Server server(options, database, clock);

    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { stopRequested = 1; });
    }
    ms::logLine("listening on {}:{}", options.bindAddress, server.port());
    ms::logLine("relay on {}, rendezvous on {}", server.relayPort(), server.rendezvousPort());
    while (!stopRequested) {
        server.poll();
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace

int main(int argc, char** argv) {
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
    CLI11_PARSE(flags, argc, argv);

    // Whoever started the server may be waiting for its first line.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        serve(options, resourceDir);
    } catch (const std::exception& error) {
        fmt::print(stderr, "mothership-server: {}\n", error.what());
        return 1;
    }
}
