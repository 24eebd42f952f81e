#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"

namespace ms {
class Clock;
class Database;
class TcpListener;
}  // namespace ms

namespace ms::msg {
struct FightendNotice;
}

namespace ms::server {

class Game;
class Gate;
struct Client;
class Relay;
class RelayServer;
class RendezvousServer;
struct LiveRoom;

struct ServerOptions {
    static constexpr std::uint16_t kDefaultPort = 55755;

    std::string bindAddress = "127.0.0.1";
    std::uint16_t port = kDefaultPort;  ///< 0 picks a free one
    Path dataDir;                       ///< empty keeps the players in memory
    bool admin = false;                 ///< allows administrator commands
    std::uint64_t seed = 1;
    /// Live matches: the relay takes any free port, which the rooms name; the rendezvous has a known one, and
    /// 0 picks a free one there too.
    std::uint16_t rendezvousPort = 8000;
    /// Measures how long requests take, for each link's share of a turn; a steady clock when null.
    const Clock* workClock = nullptr;
};

/// The local stand-in for the login and logic servers, both on one port. It has no thread: its owner polls it.
/// Destroying it is as abrupt as killing the process, and as harmless.
class Server {
public:
    /// Throws `Error`, with one clear line, when the port or the data folder cannot be had.
    Server(const ServerOptions& options, const Database& database, const Clock& clock);
    ~Server();

    std::uint16_t port() const;
    std::uint16_t relayPort() const;
    /// 0 when it could not be had; the matches then go through the relay.
    std::uint16_t rendezvousPort() const;

    /// Accepts, reads, answers and returns; it never waits.
    void poll();

    /// Runs an administrator command for the online player who entered last. While nobody is online, it waits for
    /// the next login and runs ahead of its state pushes. Throws `Error` when the command is refused.
    void admin(const std::string& command);

private:
    struct Connection;

    void accept();
    void evictQuietest();
    void closeAtOnce(const Client& client);
    void hearFirst(const std::vector<const Client*>& fresh);
    void serveTurn(Connection& connection);
    bool awaitsReader(Connection& connection);
    void dropForNoise(Connection& connection);
    void flush();
    void settle(const LiveRoom& room, const msg::FightendNotice& result);

    const Clock& clock_;
    std::unique_ptr<Clock> steadyClock_;
    const Clock& workClock_;
    std::unique_ptr<TcpListener> listener_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Gate> gate_;
    std::unique_ptr<Relay> relay_;
    std::unique_ptr<RelayServer> relayServer_;
    std::unique_ptr<RendezvousServer> rendezvous_;
    std::vector<Connection> connections_;
};

}  // namespace ms::server
