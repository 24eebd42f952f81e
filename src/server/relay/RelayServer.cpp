#include "server/relay/RelayServer.h"

#include <algorithm>
#include <utility>

#include "app/net/pvpNet/PvpMsgPacker.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/Tcp.h"

namespace ms::server {
namespace {

// Each link is served in turn, so that a flood delays the other links, and the logic port, by one turn.
constexpr int kTurnFrames = 32;
constexpr std::size_t kTurnBytes = 64 << 10;
constexpr int kTurnAccepts = 16;
/// A link that leaves this much unread is not served until it reads...
constexpr std::size_t kBackedUpBytes = kTurnBytes;
/// ...and is dropped when it has not read it in this time, or when the opponent's frames pile up beyond this.
constexpr double kReaderSeconds = 10;
constexpr std::size_t kMostUnsent = 1 << 20;

}  // namespace

RelayServer::RelayServer(const std::string& address, std::uint16_t port, Relay& relay, const Clock& clock)
    : listener_(std::make_unique<TcpListener>(address, port)), relay_(relay), clock_(clock) {}

RelayServer::~RelayServer() {
    for (Connection& connection : connections_) relay_.close(*connection.client);
}

std::uint16_t RelayServer::port() const {
    return listener_->port();
}

void RelayServer::poll() {
    accept();
    for (Connection& connection : connections_) serveTurn(connection);
    closeLateJoins();
    flush();
}

void RelayServer::accept() {
    for (int accepted = 0; accepted < kTurnAccepts; ++accepted) {
        auto stream = listener_->accept();
        if (!stream) {
            if (listener_->starved()) evictQuietest();
            return;
        }
        open(std::move(stream));
    }
}

void RelayServer::open(std::unique_ptr<TcpStream> stream) {
    const auto isUnjoined = [](const Connection& connection) { return !connection.client->room; };
    if (std::ranges::count_if(connections_, isUnjoined) >= kMostUnjoined) {
        closeAt(std::ranges::find_if(connections_, isUnjoined));
    }
    connections_.push_back({std::move(stream), &relay_.open(), clock_.now(), clock_.now()});
}

/// At once, so that its descriptor is free for the next accept.
void RelayServer::closeAt(std::vector<Connection>::iterator connection) {
    relay_.close(*connection->client);
    connections_.erase(connection);
}

void RelayServer::evictQuietest() {
    const auto quietest = std::ranges::min_element(connections_, {}, &Connection::lastHeard);
    if (quietest == connections_.end()) return;
    logLine("relay: out of descriptors, closed the link heard from longest ago");
    closeAt(quietest);
}

/// The frames beyond the budget wait in the stream, whose input is bounded too.
void RelayServer::serveTurn(Connection& connection) {
    connection.stream->poll();
    if (awaitsReader(connection)) return;
    std::size_t bytes = 0;
    for (int served = 0; served < kTurnFrames && bytes < kTurnBytes && !connection.client->dropped; ++served) {
        const auto frame = connection.stream->nextFrame();
        if (!frame) return;
        bytes += frame->size();
        if (frame->size() < sizeof(MsgID)) {
            logLine("relay: dropped a link that sent a frame without a message");
            connection.client->dropped = true;
            return;
        }
        connection.lastHeard = clock_.now();
        if (const auto message = PvpMsgPacker::unpack(*frame)) relay_.receive(*connection.client, *message);
    }
}

bool RelayServer::awaitsReader(Connection& connection) {
    const std::size_t unsent = connection.stream->unsent();
    if (unsent < kBackedUpBytes) {
        connection.backedUpSince.reset();
        return false;
    }
    const double since = connection.backedUpSince.value_or(clock_.now());
    connection.backedUpSince = since;
    if (unsent > kMostUnsent || clock_.now() - since > kReaderSeconds) {
        logLine("relay: dropped a link that does not read");
        connection.client->dropped = true;
    }
    return true;
}

void RelayServer::closeLateJoins() {
    for (Connection& connection : connections_) {
        if (!connection.client->room && clock_.now() - connection.openedAt > kJoinSeconds) {
            connection.client->dropped = true;
        }
    }
}

void RelayServer::flush() {
    // A loss is noticed on the way out, and then the opponent hears of it in the same round.
    for (int round = 0; round < 2; ++round) {
        for (auto& connection : connections_) {
            RelayClient*& client = connection.client;
            if (!client) continue;
            std::string frames;
            for (const std::string& frame : std::exchange(client->outbox, {})) frames += frame;
            if (!frames.empty()) connection.stream->send(frames);
            if (client->dropped || connection.stream->state() != TcpStream::State::open) {
                relay_.close(*std::exchange(client, nullptr));
            }
        }
    }
    std::erase_if(connections_, [](const Connection& connection) { return !connection.client; });
}

}  // namespace ms::server
