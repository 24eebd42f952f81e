#pragma once

#include <memory>
#include <vector>

#include "server/relay/Relay.h"

namespace ms {
class TcpListener;
class TcpStream;
}  // namespace ms

namespace ms::server {

/// The relay on a TCP port of its own.
class RelayServer {
public:
    /// Port 0 picks a free one. Throws `Error` when it cannot listen there.
    RelayServer(const std::string& address, std::uint16_t port, Relay& relay);
    ~RelayServer();

    std::uint16_t port() const;
    /// Accepts, reads, answers and returns; it never waits.
    void poll();

private:
    struct Connection {
        std::unique_ptr<TcpStream> stream;
        RelayClient* client = nullptr;
    };

    void flush();

    std::unique_ptr<TcpListener> listener_;
    Relay& relay_;
    std::vector<Connection> connections_;
};

}  // namespace ms::server
