/*
 * Turns the traffic of one datagram host into a login at a rendezvous server and a direct path to
 * one other player. The calling side logs in, asks the server for the callee, dials the address it
 * gets and sends Hello; the called side waits for the server's Incoming, then answers that Hello
 * with HelloBack. Either way the other end becomes `path_`, which carries the data datagrams.
 * Events are handled and waits are ended only inside `poll`, so it has to be called regularly.
 */
#include "app/net/pvpNet/PeerClient.h"

#include "app/net/pvpNet/Rendezvous.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

/// The rendezvous server, and the player at the other end of the path.
constexpr std::size_t kMaxPeers = 4;

}  // namespace

PeerClient::PeerClient() : host_("", 0, kMaxPeers) {}

PeerClient::~PeerClient() = default;

void PeerClient::init(const HashId& self, const HashId& acceptedCaller) {
    self_ = self;
    acceptedCaller_ = acceptedCaller;
}

void PeerClient::login(const std::string& host, std::uint16_t port) {
    loggedIn_ = false;
    loginDeadline_ = Clock::now() + kDeadline;
    try {
        server_ = host_.connect(host, port);
    } catch (const Error& error) {
        logLine("rendezvous: {}", error.what());
        // An address that can't be connected expires the deadline at once, so the failure is
        // reported by the next `poll` and not from inside this call.
        loginDeadline_ = Clock::now();
    }
}

void PeerClient::logout() {
    if (server_) host_.disconnect(*server_);
    server_.reset();
    loggedIn_ = false;
    loginDeadline_.reset();
}

void PeerClient::call(const HashId& callee) {
    callee_ = callee;
    callDeadline_ = Clock::now() + kDeadline;
    // Before the login completes only the callee is noted, and `fromServer` sends the call on
    // LoggedIn. The deadline already runs meanwhile.
    if (server_ && loggedIn_)
        host_.send(*server_, rendezvous::kControlChannel, rendezvous::encode(rendezvous::Call{callee}));
}

void PeerClient::send(std::string_view datagram) {
    // Without a path the datagram is dropped, not queued.
    if (path_) host_.send(*path_, rendezvous::kDataChannel, datagram);
}

void PeerClient::poll() {
    while (const auto event = host_.poll()) {
        switch (event->kind) {
            case DatagramHost::Event::Kind::connected: onConnected(event->peer); break;
            case DatagramHost::Event::Kind::disconnected: onDisconnected(event->peer); break;
            case DatagramHost::Event::Kind::received:
                // An empty `path_` equals no peer, so data counts only from the established path.
                if (event->peer == path_ && event->channel == rendezvous::kDataChannel) {
                    if (callbacks_.onDatagram) callbacks_.onDatagram(event->data);
                } else if (event->channel == rendezvous::kControlChannel) {
                    onControl(event->peer, event->data);
                }
                break;
        }
    }
    // Checked after the queue is drained, so an answer that has already arrived beats a deadline
    // that has just passed.
    checkDeadlines();
}

void PeerClient::onConnected(PeerId peer) {
    if (peer == server_) {
        host_.send(peer, rendezvous::kControlChannel, rendezvous::encode(rendezvous::Login{self_}));
    } else if (peer == calling_) {
        host_.send(peer, rendezvous::kControlChannel, rendezvous::encode(rendezvous::Hello{self_}));
    }
    // Someone who called in says who he is first.
}

void PeerClient::onDisconnected(PeerId peer) {
    if (peer == server_) {
        server_.reset();
        // Only a login still pending is reported as failed; losing the server after it is silent.
        // Clearing the deadline keeps `checkDeadlines` from reporting the same failure again.
        if (!loggedIn_ && loginDeadline_) {
            loginDeadline_.reset();
            report(Event::login, kFailed);
        }
        loggedIn_ = false;
    } else if (peer == path_) {
        path_.reset();
        report(Event::p2pDisconnect, kSucceeded);
    } else if (peer == calling_) {
        failCall();
    }
}

void PeerClient::onControl(PeerId peer, std::string_view datagram) {
    if (peer == server_) return fromServer(datagram);
    fromPeer(peer, datagram);
}

void PeerClient::fromServer(std::string_view datagram) {
    if (rendezvous::decode<rendezvous::LoggedIn>(datagram)) {
        loggedIn_ = true;
        loginDeadline_.reset();
        report(Event::login, kSucceeded);
        // A call made while the login was under way goes out now.
        if (callee_ && !calling_ && server_)
            host_.send(*server_, rendezvous::kControlChannel, rendezvous::encode(rendezvous::Call{*callee_}));
    } else if (const auto found = rendezvous::decode<rendezvous::PeerAt>(datagram)) {
        // Skips an answer for a callee since replaced or given up, and a repeated one while the
        // dialling is under way.
        if (found->callee.id != callee_ || calling_) return;
        try {
            calling_ = host_.connect(found->callee.address, found->callee.port);
        } catch (const Error& error) {
            logLine("rendezvous: {}", error.what());
            failCall();
        }
    } else if (const auto failed = rendezvous::decode<rendezvous::CallFailed>(datagram)) {
        if (failed->callee == callee_) failCall();
    } else if (const auto incoming = rendezvous::decode<rendezvous::Incoming>(datagram)) {
        if (incoming->caller.id != acceptedCaller_ || path_) return;
        caller_ = incoming->caller.id;
        // Nothing is dialled here: the caller connects to this host, and his Hello must come
        // before this deadline.
        incomingDeadline_ = Clock::now() + kDeadline;
    }
}

void PeerClient::fromPeer(PeerId peer, std::string_view datagram) {
    if (const auto hello = rendezvous::decode<rendezvous::Hello>(datagram)) {
        // A Hello counts only after the server has announced that same caller, and only while
        // there is no path.
        if (!caller_ || hello->id != *caller_ || path_) return host_.disconnect(peer);
        host_.send(peer, rendezvous::kControlChannel, rendezvous::encode(rendezvous::HelloBack{self_}));
        path_ = peer;
        caller_.reset();
        incomingDeadline_.reset();
        callsIn(hello->id, kSucceeded);
    } else if (const auto back = rendezvous::decode<rendezvous::HelloBack>(datagram)) {
        // The answer must come from the peer that was dialled and carry the callee's id.
        if (peer != calling_ || back->id != callee_) return host_.disconnect(peer);
        path_ = peer;
        calling_.reset();
        callee_.reset();
        callDeadline_.reset();
        report(Event::tran, kSucceeded);
    } else {
        host_.disconnect(peer);
    }
}

void PeerClient::checkDeadlines() {
    const auto now = Clock::now();
    if (loginDeadline_ && now >= *loginDeadline_) {
        loginDeadline_.reset();
        if (server_) host_.disconnect(*std::exchange(server_, std::nullopt));
        report(Event::login, kFailed);
    }
    if (callDeadline_ && now >= *callDeadline_) failCall();
    if (incomingDeadline_ && now >= *incomingDeadline_) failIncoming();
}

void PeerClient::failCall() {
    if (calling_) host_.disconnect(*calling_);
    // The call is cleared before the report, so a handler may start a new `call` without having it
    // wiped here.
    calling_.reset();
    callee_.reset();
    callDeadline_.reset();
    report(Event::tran, kFailed);
}

void PeerClient::failIncoming() {
    // Copied first, since `caller_` is emptied before the callback needs the id.
    const HashId caller = caller_.value_or(HashId{});
    caller_.reset();
    incomingDeadline_.reset();
    callsIn(caller, kFailed);
}

// A report may end in a logout, which clears the callbacks: each is called from a copy.

void PeerClient::report(Event event, int code) {
    if (const auto call = callbacks_.onEvent) call(event, code);
}

void PeerClient::callsIn(const HashId& caller, int code) {
    if (const auto call = callbacks_.onPeerCallsIn) call(caller, code);
}

}  // namespace ms
