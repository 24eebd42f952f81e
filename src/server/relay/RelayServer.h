#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "server/relay/Relay.h"

namespace ms {
class Clock;
class TcpListener;
class TcpStream;
}  // namespace ms

namespace ms::server {

/// The relay on a TCP port of its own. Like the logic port, it serves its links in turn, drops a link that does not
/// read, and gives a link a short time to join its room.
class RelayServer {
public:
    /// A link has this long to pass its room's verification...
    static constexpr double kJoinSeconds = 10;
    /// ...and when more links than this wait to, the one that has waited longest goes.
    static constexpr int kMostUnjoined = 32;

    /// Port 0 picks a free one. Throws `Error` when it cannot listen there.
    RelayServer(const std::string& address, std::uint16_t port, Relay& relay, const Clock& clock);
    ~RelayServer();

    std::uint16_t port() const;
    /// Accepts, reads, answers and returns; it never waits.
    void poll();

private:
    struct Connection {
        std::unique_ptr<TcpStream> stream;
        RelayClient* client = nullptr;
        double openedAt = 0;
        double lastHeard = 0;
        std::optional<double> backedUpSince;
    };

    void accept();
    void open(std::unique_ptr<TcpStream> stream);
    void closeAt(std::vector<Connection>::iterator connection);
    void evictQuietest();
    void serveTurn(Connection& connection);
    bool awaitsReader(Connection& connection);
    void closeLateJoins();
    void flush();

    std::unique_ptr<TcpListener> listener_;
    Relay& relay_;
    const Clock& clock_;
    std::vector<Connection> connections_;
};

}  // namespace ms::server
