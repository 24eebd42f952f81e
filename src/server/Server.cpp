#include "server/Server.h"

#include <utility>

#include "app/net/MsgPacker.h"
#include "engine/net/Tcp.h"
#include "server/Gate.h"

namespace ms::server {

struct Server::Connection {
    std::unique_ptr<TcpStream> stream;
    Client* client = nullptr;
};

Server::Server(const ServerOptions& options, const Database& database, const Clock& clock)
    : listener_(std::make_unique<TcpListener>(options.bindAddress, options.port)),
      game_(std::make_unique<Game>(options.dataDir, database, clock, options.seed, options.admin)),
      gate_(std::make_unique<Gate>(*game_, clock)) {}

Server::~Server() = default;

std::uint16_t Server::port() const {
    return listener_->port();
}

void Server::poll() {
    while (auto stream = listener_->accept()) {
        Client& client = gate_->open(stream->localAddress(), port());
        connections_.push_back({std::move(stream), &client});
    }
    for (auto& [stream, client] : connections_) {
        stream->poll();
        while (const auto frame = stream->nextFrame()) {
            if (const auto message = MsgPacker::unpack(*frame)) gate_->receive(*client, *message);
        }
    }
    gate_->sendHeartbeats();
    flush();
}

void Server::admin(const std::string& command) {
    gate_->admin(command);
    flush();
}

void Server::flush() {
    for (auto& [stream, client] : connections_) {
        // One write, so that the client handles a whole answer within one of its frames.
        std::string frames;
        for (const Message& message : std::exchange(client->outbox, {})) {
            frames += MsgPacker::pack(message);
        }
        stream->send(frames);
        if (client->dropped || stream->state() != TcpStream::State::open) gate_->close(*std::exchange(client, nullptr));
    }
    std::erase_if(connections_, [](const Connection& connection) { return !connection.client; });
}

}  // namespace ms::server
