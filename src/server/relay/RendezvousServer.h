#pragma once

#include <map>
#include <memory>

#include "app/net/messages/Records.h"
#include "engine/net/Datagram.h"

namespace ms::server {

/// Where the players of live matches find each other for a direct path: each logs in with its id, and a call puts
/// the caller through to the callee's datagram address, and tells the callee who is coming.
class RendezvousServer {
public:
    /// The port that the clients look for.
    static constexpr std::uint16_t kDefaultPort = 8000;

    /// Port 0 picks a free one. Throws `Error` when it cannot bind there.
    RendezvousServer(const std::string& address, std::uint16_t port);
    ~RendezvousServer();

    std::uint16_t port() const { return host_.port(); }
    void poll();

private:
    using PeerId = DatagramHost::PeerId;

    void receive(PeerId peer, std::string_view datagram);
    void call(PeerId caller, const HashId& callee);

    DatagramHost host_;
    std::map<PeerId, HashId> loggedIn_;
};

}  // namespace ms::server
