#pragma once

#include <map>
#include <memory>

#include "app/net/messages/Records.h"
#include "engine/net/Datagram.h"

namespace ms {
class Clock;
}

namespace ms::server {

/// Where the players of live matches find each other for a direct path: each logs in with its id, and a call puts
/// the caller through to the callee's datagram address, and tells the callee who is coming.
class RendezvousServer {
public:
    /// The port that the clients look for.
    static constexpr std::uint16_t kDefaultPort = 8000;

    /// A peer has this long to log in once it has connected, so that silent peers cannot hold every place.
    static constexpr double kLoginSeconds = 10;

    /// Port 0 picks a free one. Throws `Error` when it cannot bind there.
    RendezvousServer(const std::string& address, std::uint16_t port, const Clock& clock);
    ~RendezvousServer();

    std::uint16_t port() const { return host_.port(); }
    void poll();

private:
    using PeerId = DatagramHost::PeerId;

    void receive(PeerId peer, std::string_view datagram);
    void closeLateLogins();
    void call(PeerId caller, const HashId& callee);

    DatagramHost host_;
    const Clock& clock_;
    std::map<PeerId, HashId> loggedIn_;
    std::map<PeerId, double> arrivals_;  ///< of the peers that have not logged in
};

}  // namespace ms::server
