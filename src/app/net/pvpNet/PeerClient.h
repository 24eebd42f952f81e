#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/net/messages/Records.h"
#include "engine/net/Datagram.h"

namespace ms {

/// A direct datagram path to one other player. Both log in to a rendezvous server, which tells each where the
/// other's datagrams come from; the caller then connects straight to the callee. Every step has a deadline, so
/// that a path that cannot be made fails instead of hanging.
class PeerClient {
public:
    enum class Event { login = 0, tran = 1, p2pDisconnect = 2, p2pRecover = 3 };
    static constexpr int kSucceeded = 0;
    static constexpr int kFailed = 1;
    static constexpr std::chrono::seconds kDeadline{5};

    struct Callbacks {
        std::function<void(std::string_view datagram)> onDatagram;
        std::function<void(Event event, int code)> onEvent;
        /// Code 0 when the caller reached this client, 1 when its attempt failed.
        std::function<void(const HashId& caller, int code)> onPeerCallsIn;
    };

    /// Throws `Error` when no datagram port can be had.
    PeerClient();
    ~PeerClient();

    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    void clearCallbacks() { callbacks_ = {}; }

    /// Only calls from `acceptedCaller` are taken; anyone else who connects is hung up on.
    void init(const HashId& self, const HashId& acceptedCaller);
    void login(const std::string& host, std::uint16_t port);
    void logout();
    void call(const HashId& callee);
    /// Dropped until a path is up.
    void send(std::string_view datagram);

    /// Once a frame: moves every step on and reports what came of it.
    void poll();

private:
    using Clock = std::chrono::steady_clock;
    using PeerId = DatagramHost::PeerId;

    void onConnected(PeerId peer);
    void onDisconnected(PeerId peer);
    void onControl(PeerId peer, std::string_view datagram);
    void fromServer(std::string_view datagram);
    void fromPeer(PeerId peer, std::string_view datagram);
    void checkDeadlines();
    void failCall();
    void failIncoming();
    void report(Event event, int code);
    void callsIn(const HashId& caller, int code);

    DatagramHost host_;
    Callbacks callbacks_;
    HashId self_;
    HashId acceptedCaller_;

    std::optional<PeerId> server_;
    bool loggedIn_ = false;
    std::optional<Clock::time_point> loginDeadline_;

    std::optional<HashId> callee_;  ///< while calling
    std::optional<PeerId> calling_;
    std::optional<Clock::time_point> callDeadline_;

    std::optional<HashId> caller_;  ///< announced, not yet through
    std::optional<Clock::time_point> incomingDeadline_;

    std::optional<PeerId> path_;
};

}  // namespace ms
