#pragma once

#include <chrono>

#include "app/core/MyApp.h"
#include "app/platform/SimulatedHost.h"
#include "app/platform/UpdateManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"

namespace ms {

class Launcher;
class ServerProcess;
class TcpStream;
class Window;

/// A server that another program started, which several rigs can share: a live match between two of them needs one.
struct ServerElsewhere {
    std::uint16_t port = 0;
    /// The rendezvous of live matches; one where nothing answers leaves them the relay.
    std::uint16_t rendezvousPort = 0;
};

/// The real client and the real server, joined over loopback, on a virtual clock and a fresh data folder. The server
/// runs in a process of its own, in step with the client's frames. No window is opened until a picture is asked for.
///
/// Against a server elsewhere the clock is the wall's, and the frames keep to it: the server and the other clients
/// live in real time. Administrator commands before the first login are given for that account on a connection of
/// their own, as it logs in; later ones travel over the client's link.
class Rig {
public:
    explicit Rig(std::uint64_t seed = 1, std::optional<ServerElsewhere> elsewhere = std::nullopt);
    ~Rig();

    /// Throws while no game runs, as during an update.
    MyApp& app();
    /// Where the server listens.
    std::uint16_t port() const { return port_; }
    /// The running scene's name, also while no game runs.
    std::string sceneName() const;
    /// The phone host, while the client is one.
    SimulatedHost* phone();
    /// Runs an administrator command on the server; throws while it is stopped or when it refuses.
    void admin(const std::string& command);
    /// The journey is about to log this account in.
    void beforeLogin(const std::string& account);
    Window& window();
    /// Opens a window on the display in place of the offscreen one, to measure drawing as a player sees it.
    Window& showWindow();
    const Path& dataDir() const { return dataDir_.path(); }

    /// One frame of both sides. Throws on a trapped error, a missing resource or glyph, or a wait that timed out.
    void step();
    void advance(double seconds);
    /// Moves the wall clock without running frames.
    void skip(double seconds);

    /// Kills it with SIGKILL.
    void stopServer();
    /// Leaves its connections open but silent, until it is started again.
    void freezeServer();
    /// Lets a frozen server answer again, with all that reached it meanwhile.
    void thawServer() { frozen_ = false; }
    bool serverRuns() const { return server_ != nullptr; }
    /// On the port that it had before; `admin` false refuses every administrator command.
    void startServer(bool admin = true);
    /// Logs an account in and out again, as another device would.
    void logInElsewhere(const std::string& account);
    /// Kills both sides and starts them again on the same data.
    void restart();
    /// The next wait that times out is expected, and fails nothing.
    void expectTimeout() { timeoutExpected_ = true; }
    /// From now on no wait that times out fails anything, as when the link is meant to be unreliable.
    void allowTimeouts() { timeoutsAllowed_ = true; }
    /// Whether the expected timeout has come.
    bool timedOutAsExpected() const { return timeoutExpected_ && expectedTimeout_.has_value(); }
    /// Starts the client again as a phone of that channel build, which looks for updates there.
    void becomePhone(ChannelBuild build, UpdateSource updates = {});

private:
    void startClient();
    void stopClient();
    void checkHealth();
    /// Against a server elsewhere, waits until the wall clock has caught up with the game's.
    void keepPace() const;
    void requireOwnServer() const;

    // A connection of its own beside the client's.
    void logInOnSide(TcpStream& stream, const std::string& account);
    Message ask(TcpStream& stream, const Message& request, MsgID awaited);
    void adminOnSide(TcpStream& stream, const std::string& command);
    void adminOverLink(const std::string& command);

    std::uint64_t seed_;
    std::optional<ServerElsewhere> elsewhere_;
    /// Commands for the account of the first login, while it has not begun.
    std::vector<std::string> beforeLogin_;
    bool loginBegun_ = false;
    std::chrono::steady_clock::time_point wallStart_;
    TemporaryDir dataDir_;
    ManualClock clock_;
    double clockStart_;
    std::shared_ptr<const Database> database_;
    std::uint16_t port_ = 0;
    /// A free one of its own, so that rigs that run side by side do not meet there.
    std::uint16_t rendezvousPort_;
    bool frozen_ = false;
    std::optional<MsgID> timedOut_;
    bool timeoutExpected_ = false;
    bool timeoutsAllowed_ = false;
    std::optional<MsgID> expectedTimeout_;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Window> window_;
    std::optional<ChannelBuild> phone_;
    UpdateSource updates_;
    std::unique_ptr<Launcher> launcher_;
};

}  // namespace ms
