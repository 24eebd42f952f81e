/*
 * Leads a connection from its account login to the game and puts every answer into its outbox. The
 * account login brings the zone table, the choice of a zone brings a ticket for a role, and the
 * gate login redeems that ticket, on the same connection or another. From then on the client's
 * player id is set, its messages go to Game, and deliveries find it by that id. Dropping only
 * marks a client and takes its player offline; it stays in the list until it is closed.
 */
#include "server/Gate.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "app/net/messages/Login.h"
#include "app/net/messages/System.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/net/Secrets.h"

namespace ms::server {
namespace {

/// Counted, not timed, so that a jump of the clock drops nobody.
constexpr int kMaxUnansweredHeartbeats = 20;
constexpr std::size_t kMaxAccountBytes = 256;

// The state goes into the server table. Only a closed zone refuses a choice; a busy or full one
// can still be entered.
enum ZoneState { smooth = 1, busy, full, closed };

struct Zone {
    int id;
    const char* name;
    ZoneState state;
};

// An account has one role in each zone, and all zones share one world.
constexpr Zone kZones[] = {
    {1, "桃园结义", smooth},
    {2, "三顾茅庐", smooth},
    {3, "赤壁之战", busy},
    {4, "六出祁山", full},
};
constexpr int kRecommendedZone = 1;

Message gatewayRefusal(FailType code) {
    return msg::GatewayInfo{.ret = static_cast<int>(code), .msg = std::string(FailTypeStr(code))};
}

bool isAccountName(std::string_view name) {
    // The byte is taken as unsigned, because the bytes of a Chinese character could be negative as
    // plain char and would then count as control characters.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    return !trim(name).empty() && name.size() <= kMaxAccountBytes && isValidUtf8(name) &&
           std::ranges::none_of(name, isControl);
}

/// No channel can be asked about a token from here, so a channel's account is known by its name and its token
/// together; only the test login goes by the name alone.
std::string accountKeyOf(const msg::UserLogin& login) {
    // The key is kept with the role, so it holds a digest in place of the token itself.
    const std::string proof = login.platform == LoginPlatform::Test ? "" : digest(login.accessToken);
    return fmt::format("{}:{}:{}", static_cast<int>(login.platform), proof, login.account);
}

}  // namespace

Client* Gate::makingRoom() {
    const auto isOutside = [](const Client& client) { return client.playerId.empty() && !client.dropped; };
    if (std::ranges::count_if(clients_, isOutside) < kMostOutside) return nullptr;
    // Silent ones first, in the order they came; then the one heard from longest ago.
    const auto quiet = [](const Client& client) { return std::pair{client.spoke, client.lastHeard}; };
    auto outside = clients_ | std::views::filter(isOutside);
    // False sorts before true, so a client silent since second 50 goes before one that spoke at
    // second 10. At least kMostOutside clients passed the filter, so there is one to take.
    return &*std::ranges::min_element(outside, {}, quiet);
}

Client& Gate::open(std::string serverAddress, std::uint16_t serverPort) {
    if (Client* leaving = makingRoom()) drop(*leaving);
    // A list keeps the references handed out here valid while other clients come and go.
    return clients_.emplace_back(Client{std::move(serverAddress), serverPort, clock_.now(), clock_.now()});
}

void Gate::close(Client& client) {
    drop(client);
    clients_.remove_if([&](const Client& other) { return &other == &client; });
}

void Gate::drop(Client& client) {
    client.dropped = true;
    // The id is cleared so that a second drop, as when a dropped client is closed, does not take
    // offline a player who has meanwhile entered on another connection.
    const std::string playerId = std::exchange(client.playerId, {});
    game_.world().setOnline(playerId, false);
    std::erase(playing_, playerId);
}

Client* Gate::clientOf(const std::string& playerId) {
    const auto client = std::ranges::find(clients_, playerId, &Client::playerId);
    return client == clients_.end() ? nullptr : &*client;
}

void Gate::receive(Client& client, const Message& message) {
    if (client.dropped) return;
    // Any message counts as an answer to the heartbeats, not just a heartbeat.
    client.unansweredHeartbeats = 0;
    client.lastHeard = clock_.now();
    client.spoke = true;
    if (!client.playerId.empty()) return deliver(game_.handle(client.playerId, message).deliveries);
    try {
        receiveOutside(client, message);
    } catch (const std::exception& error) {
        logLine("server: a login failed: {}", error.what());
        client.outbox.push_back(gatewayRefusal(FailType::SYSTEM_ERROR));
    }
}

void Gate::receiveOutside(Client& client, const Message& message) {
    if (const auto login = message.asWhole<msg::UserLogin>()) return logIn(client, *login);
    if (const auto login = message.asWhole<msg::NoticeGateLogin>()) return enter(client, *login);
    const auto choice = message.asWhole<msg::SelectServer>();
    // A zone can be chosen only after an account login on this same connection. A message that is
    // incomplete or out of order falls through to the drop.
    if (choice && !client.accountKey.empty()) return selectServer(client, *choice);
    logLine("server: dropped a client that sent {} before its gate login", numberOf(message.id()));
    drop(client);
}

void Gate::logIn(Client& client, const msg::UserLogin& login) {
    if (!isKnown(login.platform) || !isAccountName(login.account)) {
        return client.outbox.push_back(gatewayRefusal(FailType::AUTH_lOGIN_FAILD));
    }
    // From here on the longer lobby limit applies to this connection.
    client.accountKey = accountKeyOf(login);
    client.accountName = login.account;

    msg::SendServerTable table{.recommendServerId = {kRecommendedZone}};
    for (const Zone& zone : kZones) {
        table.allServerList.push_back({zone.id, fmt::format("{}区 {}", zone.id, zone.name), zone.state});
        if (const Player* role = game_.findRole(client.accountKey, zone.id)) {
            table.serverRoleList.push_back({zone.id, {{role->id(), role->user.name}}});
        }
    }
    client.outbox.push_back(table);
}

void Gate::selectServer(Client& client, const msg::SelectServer& choice) {
    const Zone* zone = std::ranges::find(kZones, choice.serverId, &Zone::id);
    if (zone == std::end(kZones) || zone->state == closed || choice.index != 1) {
        return client.outbox.push_back(gatewayRefusal(FailType::NO_LOGIC_SERVER));
    }
    const Player* role = game_.findRole(client.accountKey, zone->id);
    if (!role && !mayMakeRole(client)) return client.outbox.push_back(gatewayRefusal(FailType::NO_LOGIC_SERVER));
    // Set before the role is made, so an attempt that throws also uses up the link's one new role.
    client.madeRole = client.madeRole || !role;
    const std::string playerId = role ? role->id() : game_.createRole(client.accountKey, zone->id, client.accountName);
    // A new choice replaces the player's earlier ticket, so only the latest key works.
    const Ticket& ticket = tickets_[playerId] = {randomKey(), clock_.now() + kTicketSeconds};
    client.outbox.push_back(msg::GatewayInfo{.ret = msg::GatewayInfo::kSuccess,
                                             .serverIP = client.serverAddress,
                                             .port = client.serverPort,
                                             .roleId = playerId,
                                             .account = client.accountName,
                                             .sessionID = ticket.key});
}

bool Gate::mayMakeRole(const Client& client) {
    // A clock moved back by a command gives nothing back.
    const double elapsed = std::max(0.0, clock_.now() - std::exchange(roleAllowanceAt_, clock_.now()));
    // Refilled before any refusal, since the time mark has already moved and the elapsed time
    // would be lost. With 0.5 left and 3 seconds gone the allowance is 3.5, and one role leaves
    // 2.5.
    roleAllowance_ = std::min(kRolesAtOnce, roleAllowance_ + elapsed / kRoleSeconds);
    if (client.madeRole || roleAllowance_ < 1 || game_.world().players().size() >= kMostPlayers) return false;
    roleAllowance_ -= 1;
    return true;
}

bool Gate::redeemTicket(const msg::NoticeGateLogin& login) {
    const auto ticket = tickets_.find(login.roleId);
    // A wrong key leaves the ticket in place for its holder. The right one uses it up, even when
    // it comes too late.
    if (ticket == tickets_.end() || !isSameSecret(ticket->second.key, login.sessionID)) return false;
    const bool inTime = clock_.now() <= ticket->second.expiry;
    tickets_.erase(ticket);
    return inTime;
}

void Gate::enter(Client& client, const msg::NoticeGateLogin& login) {
    if (!redeemTicket(login)) {
        client.outbox.push_back(refusalOf(login.kId, Refusal(FailType::INVALID_TOKEN, {})));
        return drop(client);
    }
    if (Client* earlier = clientOf(login.roleId)) {
        earlier->outbox.push_back(msg::RepeatLoginOffline{});
        // Must come before the player is set online below, because the drop sets the same player
        // offline.
        drop(*earlier);
    }
    client.playerId = login.roleId;
    client.lastHeartbeat = clock_.now();
    playing_.push_back(client.playerId);
    game_.world().setOnline(client.playerId, true);

    // The player id is already set, as deliver finds the client by it. The waiting commands are
    // taken out for good, whatever becomes of this login.
    const Game::Outcome outcome = game_.enter(client.playerId, std::exchange(waitingCommands_, {}));
    deliver(outcome.deliveries);
    if (outcome.refusal) drop(client);
}

void Gate::deliver(const Deliveries& deliveries) {
    for (const auto& [playerId, messages] : deliveries) {
        if (Client* client = clientOf(playerId)) std::ranges::copy(messages, std::back_inserter(client->outbox));
    }
}

void Gate::sendHeartbeats() {
    for (Client& client : clients_) {
        if (client.playerId.empty() || std::abs(clock_.now() - client.lastHeartbeat) < kHeartbeatSeconds) continue;
        client.lastHeartbeat = clock_.now();
        client.outbox.push_back(msg::HeartBeat{});
        // Twenty unanswered heartbeats are borne, and the 21st drops the client. The drop erases
        // nothing from the list, so the loop may go on.
        if (++client.unansweredHeartbeats > kMaxUnansweredHeartbeats) drop(client);
    }
}

void Gate::closeLateLogins() {
    for (Client& client : clients_) {
        if (!client.playerId.empty() || client.dropped) continue;
        // Both limits run from the opening of the connection: an account login after 10 seconds
        // leaves 290 for the rest.
        const double allowed = client.accountKey.empty() ? kLoginSeconds : kLobbySeconds;
        if (clock_.now() - client.openedAt > allowed) drop(client);
    }
}

void Gate::admin(const std::string& command) {
    try {
        if (playing_.empty()) {
            Arguments arguments(command);
            // Checks only that commands are allowed and that this one exists. Its arguments are
            // first tried at the login, where a refusal is logged.
            game_.findCommand(arguments);
            return waitingCommands_.push_back(command);
        }
        const auto outcome = game_.run(playing_.back(), [&](Request& request) { game_.runCommand(request, command); });
        // Delivered before the throw, since the catch-up may have brought messages even though the
        // command was refused.
        deliver(outcome.deliveries);
        if (outcome.refusal) throw *outcome.refusal;
    } catch (const Refusal& refusal) {
        throw Error("\"{}\" was refused: {}", command, *refusal.what() ? refusal.what() : FailTypeStr(refusal.code()));
    }
}

}  // namespace ms::server
