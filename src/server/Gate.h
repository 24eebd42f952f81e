#pragma once

#include <list>

#include "server/Game.h"

namespace ms::msg {
struct UserLogin;
struct SelectServer;
struct NoticeGateLogin;
}  // namespace ms::msg

namespace ms::server {

/// One connection as the gate sees it. Whoever owns the socket empties `outbox`, and then hangs up when `dropped`.
struct Client {
    std::string serverAddress;  ///< where this client reached the server
    std::uint16_t serverPort = 0;
    double openedAt = 0;
    double lastHeard = 0;  ///< when its last whole message came
    bool spoke = false;    ///< whether any whole message came
    std::vector<Message> outbox;
    bool dropped = false;

    std::string accountKey;  ///< set by the account login
    std::string accountName;
    bool madeRole = false;  ///< a link makes one new role at most
    std::string playerId;   ///< set by the gate login
    double lastHeartbeat = 0;
    int unansweredHeartbeats = 0;
};

/// The login server and the door of the logic server, without sockets: accounts, the server table, the hand-over
/// with its single-use key, one client per player, and the heartbeat.
class Gate {
public:
    static constexpr double kHeartbeatSeconds = 30;
    static constexpr double kTicketSeconds = 120;
    /// A connection has this long to log in to an account or at the gate...
    static constexpr double kLoginSeconds = 15;
    /// ...and then this long to choose a zone.
    static constexpr double kLobbySeconds = 300;
    /// When more connections wait outside the gate, one goes: the one that has waited longest without a word, or
    /// while every one has spoken, the one heard from longest ago. A newcomer on his way through the login road
    /// thus outlasts any number of silent connections opened after him.
    static constexpr int kMostOutside = 128;
    /// New roles come at most this many at once, and then one in this many seconds, up to the most players that
    /// the store holds, so that making accounts without end can neither fill the store nor slow everyone down.
    static constexpr double kRolesAtOnce = 32;
    static constexpr double kRoleSeconds = 1;
    static constexpr std::size_t kMostPlayers = 20'000;

    Gate(Game& game, const Clock& clock) : game_(game), clock_(clock) {}

    /// The client lives until `close`.
    Client& open(std::string serverAddress, std::uint16_t serverPort);
    /// The connection that goes when another comes while `kMostOutside` wait outside the gate; none while fewer
    /// wait.
    Client* makingRoom();
    void close(Client& client);
    /// Never throws. A client that breaks the order of the login road is dropped.
    void receive(Client& client, const Message& message);
    void sendHeartbeats();
    /// Drops the connections that have not come through the gate in time.
    void closeLateLogins();

    /// Runs an administrator command for the online player who entered last. While nobody is online, it waits for
    /// the next gate login. Throws `Error` when the command is refused.
    void admin(const std::string& command);
    void deliver(const Deliveries& deliveries);

private:
    struct Ticket {
        std::string key;
        double expiry = 0;
    };

    void receiveOutside(Client& client, const Message& message);
    void logIn(Client& client, const msg::UserLogin& login);
    void selectServer(Client& client, const msg::SelectServer& choice);
    void enter(Client& client, const msg::NoticeGateLogin& login);
    bool redeemTicket(const msg::NoticeGateLogin& login);
    bool mayMakeRole(const Client& client);
    void drop(Client& client);
    Client* clientOf(const std::string& playerId);

    Game& game_;
    const Clock& clock_;
    std::list<Client> clients_;
    std::map<std::string, Ticket> tickets_;  ///< by player id
    std::vector<std::string> playing_;       ///< ids, in the order of entry
    std::vector<std::string> waitingCommands_;
    double roleAllowance_ = kRolesAtOnce;
    double roleAllowanceAt_ = 0;
};

}  // namespace ms::server
