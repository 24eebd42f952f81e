#include "server/Server.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "app/net/MsgPacker.h"
#include "app/net/messages/System.h"
#include "app/rules/MissionProgress.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/Tcp.h"
#include "server/Gate.h"
#include "server/relay/RelayServer.h"
#include "server/relay/RendezvousServer.h"

namespace ms::server {
namespace {

// Each link is served in turn, a few requests at a time, so that one that floods delays the others by one turn.
constexpr int kTurnRequests = 16;
constexpr std::size_t kTurnBytes = 64 << 10;
/// ...and for about this long: a request that takes longer is paid for with the link's next turns.
constexpr double kTurnWorkSeconds = 0.002;
/// New connections taken on in one turn, a batch at a time. Each beyond the gate's cap first closes the one that it
/// replaces, so that the descriptors stay few, and each batch is heard before the next comes in: a crowd at the
/// door is cleared faster than it can fill it, and a newcomer has spoken before it can push him out.
constexpr int kAcceptBatches = 8;
constexpr int kBatchAccepts = 64;
/// A link that leaves this much of its answers unread is not served until it reads them...
constexpr std::size_t kBackedUpBytes = kTurnBytes;
/// ...and is dropped when it has not read them in this time, or when pushes pile up beyond this much.
constexpr double kReaderSeconds = 30;
constexpr std::size_t kMostUnsent = 1 << 20;

/// Time that the administrator's clock commands do not move.
class SteadyClock final : public Clock {
public:
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace

struct Server::Connection {
    std::unique_ptr<TcpStream> stream;
    Client* client = nullptr;
    std::string answers;  ///< packed, to go out in one write
    std::optional<double> backedUpSince;
    double workCredit = kTurnWorkSeconds;  ///< below zero while the link pays for a long request
    /// Frames left for a later turn. A link that has hung up stays until they are served: what it sent before it
    /// went still counts, however busy the server was.
    bool framesWaiting = false;

    void pack() {
        for (const Message& message : std::exchange(client->outbox, {})) {
            answers += MsgPacker::pack(message);
        }
    }
};

Server::Server(const ServerOptions& options, const Database& database, const Clock& clock)
    : clock_(clock),
      steadyClock_(options.workClock ? nullptr : std::make_unique<SteadyClock>()),
      workClock_(options.workClock ? *options.workClock : *steadyClock_),
      listener_(std::make_unique<TcpListener>(options.bindAddress, options.port)),
      game_(std::make_unique<Game>(options.dataDir, database, clock, options.seed, options.admin)),
      gate_(std::make_unique<Gate>(*game_, clock)) {
    World& world = game_->world();
    relay_ = std::make_unique<Relay>(
        world.liveRooms(), database, world.random(),
        [this](const LiveRoom& room, const msg::FightendNotice& result) { settle(room, result); });
    relayServer_ = std::make_unique<RelayServer>(options.bindAddress, 0, *relay_, clock);
    world.liveRooms().relayAddress = options.bindAddress;
    world.liveRooms().relayPort = relayServer_->port();
    try {
        rendezvous_ = std::make_unique<RendezvousServer>(options.bindAddress, options.rendezvousPort, clock);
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
    accept();
    for (Connection& connection : connections_) {
        serveTurn(connection);
    }
    gate_->sendHeartbeats();
    gate_->closeLateLogins();
    relayServer_->poll();
    if (rendezvous_) rendezvous_->poll();
    flush();
}

void Server::accept() {
    for (int batch = 0; batch < kAcceptBatches; ++batch) {
        std::vector<const Client*> fresh;
        bool emptied = false;
        while (!emptied && std::ssize(fresh) < kBatchAccepts) {
            auto stream = listener_->accept();
            if (!stream) {
                // Out of descriptors, the link heard from longest ago makes room for the one at the door.
                if (listener_->starved()) evictQuietest();
                emptied = true;
                break;
            }
            if (const Client* leaving = gate_->makingRoom()) closeAtOnce(*leaving);
            Client& client = gate_->open(stream->localAddress(), port());
            connections_.push_back({std::move(stream), &client});
            fresh.push_back(&client);
        }
        hearFirst(fresh);
        if (emptied) return;
    }
}

/// The connections just taken on are at the back, but for those that a later one has replaced.
void Server::hearFirst(const std::vector<const Client*>& fresh) {
    const std::size_t back = std::min(fresh.size(), connections_.size());
    for (std::size_t i = connections_.size() - back; i < connections_.size(); ++i) {
        if (std::ranges::find(fresh, connections_[i].client) != fresh.end()) serveTurn(connections_[i]);
    }
}

/// Its descriptor is free for the next accept.
void Server::closeAtOnce(const Client& client) {
    const auto held = std::ranges::find(connections_, &client, &Connection::client);
    if (held == connections_.end()) return;
    gate_->close(*held->client);
    connections_.erase(held);
}

/// Closed at once, so that its descriptor is free for the next accept.
void Server::evictQuietest() {
    const auto quietest =
        std::ranges::min_element(connections_, {}, [](const Connection& held) { return held.client->lastHeard; });
    if (quietest == connections_.end()) return;
    logLine("server: out of descriptors, closed the link heard from longest ago");
    gate_->close(*quietest->client);
    connections_.erase(quietest);
}

/// The frames beyond the budget wait in the stream, whose input is bounded too.
void Server::serveTurn(Connection& connection) {
    connection.stream->poll();
    if (awaitsReader(connection)) return;
    connection.workCredit = std::min(connection.workCredit + kTurnWorkSeconds, kTurnWorkSeconds);
    connection.framesWaiting = true;
    for (int served = 0; served < kTurnRequests && connection.answers.size() < kTurnBytes && connection.workCredit > 0;
         ++served) {
        const auto frame = connection.stream->nextFrame();
        if (!frame) {
            connection.framesWaiting = false;
            return;
        }
        if (frame->size() < sizeof(MsgID)) return dropForNoise(connection);
        const double start = workClock_.now();
        if (const auto message = MsgPacker::unpack(*frame)) gate_->receive(*connection.client, *message);
        connection.pack();
        connection.workCredit -= workClock_.now() - start;
    }
}

/// A frame too short for a message id is no client's.
void Server::dropForNoise(Connection& connection) {
    logLine("server: dropped a client that sent a frame without a message");
    connection.client->dropped = true;
}

bool Server::awaitsReader(Connection& connection) {
    const std::size_t unsent = connection.stream->unsent();
    // A link that has hung up has no reader to wait for; its answers go nowhere.
    if (unsent < kBackedUpBytes || connection.stream->state() != TcpStream::State::open) {
        connection.backedUpSince.reset();
        return false;
    }
    const double since = connection.backedUpSince.value_or(clock_.now());
    connection.backedUpSince = since;
    if (unsent > kMostUnsent || clock_.now() - since > kReaderSeconds) {
        logLine("server: dropped a client that does not read its answers");
        connection.client->dropped = true;
    }
    return true;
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
    for (Connection& connection : connections_) {
        // One write, so that the client handles a whole answer within one of its frames.
        connection.pack();
        connection.stream->send(std::exchange(connection.answers, {}));
        const bool hungUp = connection.stream->state() != TcpStream::State::open;
        if (connection.client->dropped || (hungUp && !connection.framesWaiting)) {
            gate_->close(*std::exchange(connection.client, nullptr));
        }
    }
    std::erase_if(connections_, [](const Connection& connection) { return !connection.client; });
}

}  // namespace ms::server
