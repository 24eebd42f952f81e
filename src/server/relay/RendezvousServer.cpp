/*
 * Introduces peers to each other over datagrams: a peer logs in with an id, and a call by id gives
 * caller and callee each other's address. A turn handles a bounded number of events and then
 * disconnects the peers that were too slow to log in. A new peer waits in arrivals_ with its time
 * of connection, and its login moves it to loggedIn_, which is what calls are looked up in.
 */
#include "server/relay/RendezvousServer.h"

#include <algorithm>

#include "app/net/pvpNet/Rendezvous.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace ms::server {
namespace {

constexpr std::size_t kMaxPeers = 256;
/// Datagrams handled in one turn, so that a flood of them delays the logic port by one turn.
constexpr int kTurnEvents = 64;

}  // namespace

RendezvousServer::RendezvousServer(const std::string& address, std::uint16_t port, const Clock& clock)
    : host_(address, port, kMaxPeers), clock_(clock) {}

RendezvousServer::~RendezvousServer() = default;

void RendezvousServer::poll() {
    for (int handled = 0; handled < kTurnEvents; ++handled) {
        const auto event = host_.poll();
        if (!event) break;
        if (event->kind == DatagramHost::Event::Kind::connected) arrivals_[event->peer] = clock_.now();
        if (event->kind == DatagramHost::Event::Kind::disconnected) {
            // The peer may have left before or after its login, so both maps are cleared; erasing
            // an absent key does nothing.
            loggedIn_.erase(event->peer);
            arrivals_.erase(event->peer);
        }
        if (event->kind == DatagramHost::Event::Kind::received && event->channel == rendezvous::kControlChannel)
            receive(event->peer, event->data);
    }
    // Comes after the events, so that a login read in this turn still counts.
    closeLateLogins();
}

void RendezvousServer::closeLateLogins() {
    for (auto arrival = arrivals_.begin(); arrival != arrivals_.end();) {
        if (clock_.now() - arrival->second <= kLoginSeconds) {
            ++arrival;
            continue;
        }
        host_.disconnect(arrival->first);
        // Erased here, so that the next turn does not disconnect the peer again.
        arrival = arrivals_.erase(arrival);
    }
}

void RendezvousServer::receive(PeerId peer, std::string_view datagram) {
    if (const auto login = rendezvous::decode<rendezvous::Login>(datagram)) {
        if (login->id.empty()) return host_.disconnect(peer);
        // A later login of the same id takes its place.
        std::erase_if(loggedIn_, [&](const auto& entry) { return entry.second == login->id; });
        loggedIn_[peer] = login->id;
        arrivals_.erase(peer);
        host_.send(peer, rendezvous::kControlChannel, rendezvous::encode(rendezvous::LoggedIn{}));
    } else if (const auto wanted = rendezvous::decode<rendezvous::Call>(datagram)) {
        // A call before login gets no answer; call() relies on this, as its at(caller) would
        // throw.
        if (loggedIn_.contains(peer)) call(peer, wanted->callee);
    } else {
        logLine("rendezvous: a datagram of no known kind");
    }
}

void RendezvousServer::call(PeerId caller, const HashId& callee) {
    // The map is keyed by peer, hence the search; a login removes older entries of its id, so at
    // most one matches.
    const auto found = std::ranges::find_if(loggedIn_, [&](const auto& entry) { return entry.second == callee; });
    const auto callerAt = host_.addressOf(caller);
    const auto calleeAt = found == loggedIn_.end() ? std::nullopt : host_.addressOf(found->first);
    if (!callerAt || !calleeAt) {
        host_.send(caller, rendezvous::kControlChannel, rendezvous::encode(rendezvous::CallFailed{callee}));
        return;
    }
    // The callee hears first, so that it expects the caller by the time the caller arrives.
    host_.send(found->first, rendezvous::kControlChannel,
               rendezvous::encode(rendezvous::Incoming{{loggedIn_.at(caller), callerAt->first, callerAt->second}}));
    host_.send(caller, rendezvous::kControlChannel,
               rendezvous::encode(rendezvous::PeerAt{{callee, calleeAt->first, calleeAt->second}}));
}

}  // namespace ms::server
