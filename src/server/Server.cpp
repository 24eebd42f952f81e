#include "server/Server.h"

#include <utility>

#include "app/net/MsgPacker.h"
#include "app/net/messages/System.h"
#include "app/rules/MissionProgress.h"
#include "engine/base/Log.h"
#include "engine/net/Tcp.h"
#include "server/Gate.h"
#include "server/relay/RelayServer.h"
#include "server/relay/RendezvousServer.h"

namespace ms::server {

struct Server::Connection {
    std::unique_ptr<TcpStream> stream;
    Client* client = nullptr;
};

Server::Server(const ServerOptions& options, const Database& database, const Clock& clock)
    : listener_(std::make_unique<TcpListener>(options.bindAddress, options.port)),
      game_(std::make_unique<Game>(options.dataDir, database, clock, options.seed, options.admin)),
      gate_(std::make_unique<Gate>(*game_, clock)) {
    World& world = game_->world();
    relay_ = std::make_unique<Relay>(
        world.liveRooms(), database, world.random(),
        [this](const LiveRoom& room, const msg::FightendNotice& result) { settle(room, result); });
    relayServer_ = std::make_unique<RelayServer>(options.bindAddress, 0, *relay_);
    world.liveRooms().relayAddress = options.bindAddress;
    world.liveRooms().relayPort = relayServer_->port();
    try {
        rendezvous_ = std::make_unique<RendezvousServer>(options.bindAddress, options.rendezvousPort);
    } catch (const Error& error) {
        // Another server may hold the port; live matches then go through the relay alone.
        logLine("no rendezvous: {}", error.what());
    }
}

Server::~Server() = default;

std::uint16_t Server::port() const {
    return listener_->port();
}

std::uint16_t Server::relayPort() const {
    return relayServer_->port();
}

std::uint16_t Server::rendezvousPort() const {
    return rendezvous_ ? rendezvous_->port() : 0;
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
    relayServer_->poll();
    if (rendezvous_) rendezvous_->poll();
    flush();
}

void Server::admin(const std::string& command) {
    gate_->admin(command);
    flush();
}

void Server::settle(const LiveRoom& room, const msg::FightendNotice& result) {
    for (const LiveSeat& seat : room.seats) {
        const int gold = seat.hashId == result.userID ? result.gold : result.gold2;
        const Game::Outcome outcome = game_->run(seat.playerId, [gold](Request& request) {
            request.grant(Reward::gold(gold));
            PublicMethod::updateTask(request.user(), request.db(), TaskCode::duelFought);
            request.reply(msg::OperateResult{MsgID::FIGHTEND_NOTICE, msg::OperateResult::kSuccess});
        });
        gate_->deliver(outcome.deliveries);
    }
    game_->world().liveRooms().close(room.id);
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
