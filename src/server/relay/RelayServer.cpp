#include "server/relay/RelayServer.h"

#include <utility>

#include "app/net/pvpNet/PvpMsgPacker.h"
#include "engine/net/Tcp.h"

namespace ms::server {

RelayServer::RelayServer(const std::string& address, std::uint16_t port, Relay& relay)
    : listener_(std::make_unique<TcpListener>(address, port)), relay_(relay) {}

RelayServer::~RelayServer() {
    for (Connection& connection : connections_) relay_.close(*connection.client);
}

std::uint16_t RelayServer::port() const {
    return listener_->port();
}

void RelayServer::poll() {
    while (auto stream = listener_->accept()) connections_.push_back({std::move(stream), &relay_.open()});
    for (auto& [stream, client] : connections_) {
        stream->poll();
        while (const auto frame = stream->nextFrame()) {
            if (const auto message = PvpMsgPacker::unpack(*frame)) relay_.receive(*client, *message);
        }
    }
    flush();
}

void RelayServer::flush() {
    // A loss is noticed on the way out, and then the opponent hears of it in the same round.
    for (int round = 0; round < 2; ++round) {
        for (auto& [stream, client] : connections_) {
            if (!client) continue;
            std::string frames;
            for (const std::string& frame : std::exchange(client->outbox, {})) frames += frame;
            if (!frames.empty()) stream->send(frames);
            if (client->dropped || stream->state() != TcpStream::State::open) {
                relay_.close(*std::exchange(client, nullptr));
            }
        }
    }
    std::erase_if(connections_, [](const Connection& connection) { return !connection.client; });
}

}  // namespace ms::server
