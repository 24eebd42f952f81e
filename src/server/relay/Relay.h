#pragma once

#include <functional>
#include <list>
#include <optional>

#include "app/net/messages/LiveMatch.h"
#include "server/relay/LiveRooms.h"

#include <map>

namespace ms {
class Database;
class Message;
}  // namespace ms

namespace ms::server {

/// One connection to the relay. Whoever owns the socket writes `outbox` and then hangs up when `dropped`.
struct RelayClient {
    std::vector<std::string> outbox;  ///< whole frames
    bool dropped = false;
    std::optional<std::uint32_t> room;  ///< once verified
    int seat = 0;
    int faults = 0;  ///< frames that were not the relay's to hear
};

/// The relay of live matches, without sockets: checks each player's room token, keeps both ready masks and link
/// modes, picks the arena event, forwards what the players send each other, moves the host role when one leaves,
/// and has the result settled once.
class Relay {
public:
    using Settle = std::function<void(const LiveRoom& room, const msg::FightendNotice& result)>;

    Relay(LiveRooms& rooms, const Database& database, Random& random, Settle settle);
    ~Relay();

    /// The client lives until `close`; it is greeted at once.
    RelayClient& open();
    /// Tells the opponent that this player has gone.
    void close(RelayClient& client);
    /// Never throws.
    void receive(RelayClient& client, const Message& message);
    /// Whether it is one of the relay's own requests, which are answered; anything else is logged and dropped.
    static bool hears(MsgID id);

private:
    struct Match {
        LiveRoom room;
        std::array<RelayClient*, 2> clients{};
        std::array<int, 2> masks{};
        std::array<msg::LinkMode, 2> models{};
        bool settled = false;
        /// The host role waits for this seat to confirm with the token.
        std::optional<std::pair<int, std::uint32_t>> hostSwitch;
    };

    void verify(RelayClient& client, const msg::VerificationClient& claim);
    void dispatch(RelayClient& client, Match& match, const Message& message);
    void replyReady(RelayClient& client, Match& match, int mask);
    void applyMode(RelayClient& client, Match& match, msg::LinkMode model);
    void generateEvent(RelayClient& client, Match& match);
    void forward(RelayClient& client, Match& match, const Message& message);
    void fightEnd(RelayClient& client, Match& match, const Message& message);
    void applyHost(RelayClient& client, Match& match);
    void confirmHost(RelayClient& client, Match& match, std::uint32_t token);

    static void fault(RelayClient& client, std::string_view what, MsgID id);
    void toBoth(Match& match, const Message& message);
    Match* matchOf(const RelayClient& client);
    static RelayClient* opponentOf(Match& match, const RelayClient& client);

    LiveRooms& rooms_;
    const Database& database_;
    Random& random_;
    Settle settle_;
    std::list<RelayClient> clients_;
    std::map<std::uint32_t, Match> matches_;
};

}  // namespace ms::server
