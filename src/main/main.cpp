/*
 * Reads the command line into one set of options, then builds the game from it and runs the window
 * until it ends. The flags write straight into the options, which are then only read. Setup goes
 * from the data folder check through engine, host, window and launcher to the window's loop, and
 * an exception from any step ends up as one line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/core/MyApp.h"
#include "app/platform/Launcher.h"
#include "app/platform/SimulatedHost.h"
#include "app/scenes/Scenes.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Window.h"

namespace ms {
namespace {

// The initial values here are what a run without flags uses, and the help text shows them as
// defaults.
struct Options {
    Config config;
    std::string dataDir = defaultDataDir();
    std::string scene = "LoginScene";
    bool fullscreen = false;
    std::string platform;
    UpdateSource updates;
};

void declareFlags(CLI::App& flags, Options& options) {
    // Must precede the options: each one copies these settings when it is added.
    flags.option_defaults()->always_capture_default();
    flags.set_version_flag("--version", "mothership " MOTHERSHIP_VERSION);
    flags.add_option("--host", options.config.host, "Address of the login server");
    flags.add_option("--port", options.config.port, "Port of the login server");
    flags.add_option("--rendezvous-port", options.config.rendezvousPort,
                     "UDP port where a live match looks for a direct path");
    flags.add_option("--password", options.config.password, "Text that the login's password box starts with");
    flags.add_option("--data-dir", options.dataDir, "Folder for settings and other local files");
    flags.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    flags.add_option("--scene", options.scene, "Start in this scene (for developers)");
    flags.add_option("--platform", options.platform,
                     "Walk a phone channel's roads on a simulated host: android:tencent, "
                     "android:baidu, android:jinshan, android:vorn:11, ios:PP, ios:vorn:200, ...");
    flags.add_option("--update-url", options.updates.packageUrl, "Where a simulated phone looks for updates");
    flags.add_option("--update-key", options.updates.publicKey, "The public key that signs those updates");
}

// Creates and deletes an empty file, so an unwritable folder stops the start before the engine or
// a window exists.
void requireWritable(const Path& dataDir) {
    const Path probe = dataDir / ".writable";
    if (!writeFile(probe, "")) throw Error("cannot write to the data folder {}", dataDir.string());
    std::filesystem::remove(probe);
}

void play(const Options& options) {
    requireWritable(options.dataDir);
    // Declared before the engine that receives it, so it is destroyed after it.
    const SystemClock clock;
    Engine engine(Files(defaultResourceDir(), options.dataDir), clock);
    if (!options.platform.empty())
        engine.setHost(std::make_unique<SimulatedHost>(ChannelBuild::parse(options.platform)));
    Window window(engine, {.title = "云舰群英", .icon = "data/icon/app.png", .fullscreen = options.fullscreen});
    if (!engine.audio().openDevice()) logLine("no audio device: playing without sound");

    std::random_device entropy;
    // A separate draw from the one handed to the launcher below.
    engine.effectsRandom() = Random(entropy());
    Launcher launcher({gameScenes(), options.config, entropy(), options.updates});
    launcher.launch(options.scene);
    window.run();
}

}  // namespace
}  // namespace ms

int main(int argc, char** argv) {
    try {
        ms::Options options;
        CLI::App flags("Mothership, a Three Kingdoms side-scrolling shooter.", "mothership");
        ms::declareFlags(flags, options);
        try {
            flags.parse(argc, argv);
        } catch (const CLI::Success& request) {
            // Requests such as --help and --version arrive as exceptions and exit with 0; a wrong
            // flag is no Success and passes to the outer handler.
            return flags.exit(request);
        }
        ms::play(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "mothership: {}\n", error.what());
        return 1;
    }
}
