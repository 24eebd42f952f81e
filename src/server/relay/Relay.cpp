/*
 * Carries live matches between two players by turning each incoming message into frames queued in
 * the clients' outboxes. A client first passes verify, which gives it a room and a seat; after
 * that, receive hands its requests to dispatch, which checks the room and picks the handler. Both
 * players share one Match, whose arrays are indexed by seat. It is made when the first player
 * verifies and erased when the last one leaves.
 */
#include "server/relay/Relay.h"

#include <algorithm>
#include <array>

#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/net/pvpNet/PvpMsgPacker.h"
#include "app/net/pvpNet/UdtInterface.h"
#include "engine/base/Log.h"
#include "engine/net/Secrets.h"

namespace ms::server {
namespace {

constexpr int kOk = 0;
constexpr int kRefused = 1;
// A new request needs an entry here as well as a branch in dispatch; without the entry, receive
// counts it as a fault.
constexpr std::array kRequests{MsgID::VERIFICATION_CLIENT,   MsgID::READYSTATE_REPLY,
                               MsgID::READYSTATE_QUERY,      MsgID::GENERATEEVENT_APPLY,
                               MsgID::SWITCH_COMMMODE_APPLY, MsgID::SWITCH_COMMMODE_STATUS_QUERY,
                               MsgID::REPEAT_DATA,           MsgID::FIGHTEND_APPLY,
                               MsgID::SWITCH_HOST_APPLY,     MsgID::SWITCH_HOST_VERIFY_REPLY};
/// A link's first faults are logged; a flood of them is not.
constexpr int kLoggedFaults = 8;
// Every readiness bit that a client may report; replyReady refuses a mask with any other.
constexpr int kAllRungs =
    READY_CONNECTED | READY_EVENT | READY_COMMUNICATION_START | READY_COMMUNICATION_END | READY_START;

// Callers try one record type after another and count on an empty result when the message is not
// that record.
template <class Record>
std::optional<Record> whole(const Message& message) {
    return message.asWhole<Record>();
}

/// The host can only claim the gold of a win and a loss, or of a draw on both sides.
bool isFair(const msg::FightendNotice& notice, const Database& database) {
    if (database.pvpArena.empty()) return false;
    // The first arena is also the one that generateEvent announces. If its win, loss and draw paid
    // 50, 20 and 30, the pairs 50/20, 20/50 and 30/30 would pass and 50/50 would not.
    const db::ByOutcome& gold = database.pvpArena.begin()->rewardGold;
    const std::pair claimed{notice.gold, notice.gold2};
    return claimed == std::pair{gold.win, gold.loss} || claimed == std::pair{gold.loss, gold.win} ||
           claimed == std::pair{gold.draw, gold.draw};
}

}  // namespace

// Rooms, database and random source are held by reference and must outlive the relay.
Relay::Relay(LiveRooms& rooms, const Database& database, Random& random, Settle settle)
    : rooms_(rooms), database_(database), random_(random), settle_(std::move(settle)) {}

Relay::~Relay() = default;

RelayClient& Relay::open() {
    // The clients are in a list because its elements do not move: the caller's reference and the
    // pointers in a Match hold while others come and go.
    RelayClient& client = clients_.emplace_back();
    client.outbox.push_back(MsgPacker::pack(msg::ConnectReply{}));
    return client;
}

void Relay::close(RelayClient& client) {
    if (Match* match = matchOf(client)) {
        // Emptying the seat comes first, so that no later frame is queued for a client about to be
        // destroyed. It also frees the seat for the player to verify again on a new connection.
        match->clients[client.seat] = nullptr;
        if (RelayClient* opponent = opponentOf(*match, client)) {
            opponent->outbox.push_back(
                MsgPacker::pack(msg::ClientDisconnectNotice{match->room.seats[client.seat].hashId}));
        } else {
            // Nobody is left, so the masks, modes and settled mark go with the match.
            matches_.erase(match->room.id);
        }
    }
    // Found by address, and last, because the reference is dead afterwards.
    clients_.remove_if([&](const RelayClient& held) { return &held == &client; });
}

bool Relay::hears(MsgID id) {
    return std::ranges::find(kRequests, id) != kRequests.end();
}

void Relay::receive(RelayClient& client, const Message& message) {
    if (!hears(message.id())) return fault(client, "is not a request of the relay", message.id());
    try {
        if (const auto claim = whole<msg::VerificationClient>(message)) return verify(client, *claim);
        // Nothing but the verification is heard from a client that has not passed it.
        if (Match* match = matchOf(client)) dispatch(client, *match, message);
    } catch (const Error& error) {
        logLine("relay: {}", error.what());
        client.dropped = true;
    }
}

void Relay::verify(RelayClient& client, const msg::VerificationClient& claim) {
    const LiveRoom* room = rooms_.find(claim.roomHashId);
    const auto seat = [&]() -> std::optional<int> {
        // The room is tested before its token is read. A client that already has a room is
        // refused, so it stays with one match until it closes.
        if (!room || client.room || !isSameSecret(claim.roomToken, room->token)) return std::nullopt;
        for (int i = 0; i < 2; ++i) {
            if (room->seats[i].hashId == claim.userHashId) return i;
        }
        return std::nullopt;
    }();
    // The first player creates the match from a copy of the room, and the second finds it as it
    // stands. Because of the copy, a match under way goes on after its room is closed in rooms_.
    Match* match = room && seat ? &matches_.try_emplace(room->id, Match{.room = *room}).first->second : nullptr;
    // A seat still held by another connection is refused, not taken over.
    if (!match || match->clients[*seat]) {
        client.outbox.push_back(MsgPacker::pack(msg::VerificationClientRes{kRefused}));
        return;
    }
    client.room = room->id;
    client.seat = *seat;
    match->clients[*seat] = &client;
    client.outbox.push_back(MsgPacker::pack(msg::VerificationClientRes{kOk}));
}

void Relay::dispatch(RelayClient& client, Match& match, const Message& message) {
    const std::uint32_t room = match.room.id;
    // Every request names its room, and only the client's own counts.
    const auto mine = [&](std::uint32_t named) { return named == room; };
    // A request that names another room matches no branch and ends in the fault below, without a
    // reply.
    if (const auto reply = whole<msg::ReadystateReply>(message); reply && mine(reply->roomHashId)) {
        replyReady(client, match, reply->mask);
    } else if (const auto query = whole<msg::ReadystateQuery>(message); query && mine(query->roomHashId)) {
        client.outbox.push_back(MsgPacker::pack(msg::ReadystateQueryRes{kOk, match.masks[0], match.masks[1]}));
    } else if (const auto apply = whole<msg::GenerateeventApply>(message); apply && mine(apply->roomHashId)) {
        generateEvent(client, match);
    } else if (const auto mode = whole<msg::SwitchCommmodeApply>(message); mode && mine(mode->roomHashId)) {
        applyMode(client, match, mode->model);
    } else if (const auto status = whole<msg::SwitchCommmodeStatusQuery>(message); status && mine(status->roomHashId)) {
        client.outbox.push_back(MsgPacker::pack(msg::SwitchCommmodeStatusQueryRes{match.models[0], match.models[1]}));
    } else if (message.is<msg::RepeatData>()) {
        forward(client, match, message);
    } else if (message.is<msg::FightendApply>()) {
        fightEnd(client, match, message);
    } else if (const auto host = whole<msg::SwitchHostApply>(message); host && mine(host->roomHashId)) {
        applyHost(client, match);
    } else if (const auto confirm = whole<msg::SwitchHostVerifyReply>(message)) {
        confirmHost(client, match, confirm->token);
    } else {
        fault(client, "names another room or is cut short", message.id());
    }
}

void Relay::replyReady(RelayClient& client, Match& match, int mask) {
    // Refuses an empty mask and unknown bits.
    const bool valid = mask > 0 && (mask & ~kAllRungs) == 0;
    client.outbox.push_back(MsgPacker::pack(msg::ReadystateReplyRes{valid ? kOk : kRefused}));
    if (!valid) return;
    // Bits are only added: a report of 1 followed by one of 4 leaves 5, so a repeated report
    // changes nothing.
    match.masks[client.seat] |= mask;
    const auto& seats = match.room.seats;
    toBoth(match, msg::ReadystateNotice{seats[0].hashId, match.masks[0], seats[1].hashId, match.masks[1]});
}

void Relay::applyMode(RelayClient& client, Match& match, msg::LinkMode model) {
    const bool valid = model == msg::LinkMode::peer || model == msg::LinkMode::relay;
    client.outbox.push_back(MsgPacker::pack(msg::SwitchCommmodeApplyRes{valid ? kOk : kRefused}));
    if (!valid) return;
    match.models[client.seat] = model;
    // The notice is sent without the modes; a client reads them with the status query.
    toBoth(match, msg::SwitchCommmodeNotice{});
}

void Relay::generateEvent(RelayClient& client, Match& match) {
    const std::vector<db::ArenaEvent>& events = database_.arenaEvent;
    // Only the host may ask, and both tables need a row, since the first arena and a random event
    // are taken below.
    const bool allowed = client.seat == match.room.hostSeat && !database_.pvpArena.empty() && !events.empty();
    client.outbox.push_back(MsgPacker::pack(msg::GenerateeventApplyRes{allowed ? kOk : kRefused}));
    if (!allowed) return;
    const db::Arena& arena = *database_.pvpArena.begin();
    // The event is drawn once and sent to both, so that they play the same one.
    toBoth(match, msg::GenerateeventNotice{msg::GeneratedEvent{arena.code, random_.pick(events).eventID}});
}

void Relay::forward(RelayClient& client, Match& match, const Message& message) {
    const auto forwarded = PvpMsgPacker::split<msg::RepeatData>(message);
    // The relay's own messages are not the opponent's to send.
    const bool valid = forwarded && Message(forwarded->outer).as<msg::RepeatData>()->roomHashId == match.room.id &&
                       isPeerMessage(forwarded->inner.id());
    client.outbox.push_back(MsgPacker::pack(msg::RepeatDataRes{valid ? kOk : kRefused}));
    if (!valid) return;
    // The opponent gets the inner message alone, without its wrapper. With the other seat empty,
    // the sender is still answered kOk and nothing is passed on.
    if (RelayClient* opponent = opponentOf(match, client))
        opponent->outbox.push_back(MsgPacker::pack(forwarded->inner));
}

void Relay::fightEnd(RelayClient& client, Match& match, const Message& message) {
    const auto forwarded = PvpMsgPacker::split<msg::FightendApply>(message);
    const auto notice = forwarded ? forwarded->inner.asWhole<msg::FightendNotice>() : std::nullopt;
    const auto& seats = match.room.seats;
    const int other = 1 - client.seat;
    // A notice exists only if the split worked, so testing it first guards the reads of forwarded.
    // The host must name itself first and its opponent second.
    const bool valid = notice && !match.settled && client.seat == match.room.hostSeat &&
                       forwarded->outer.as<msg::FightendApply>()->roomHashId == match.room.id &&
                       notice->userID == seats[client.seat].hashId && notice->user2ID == seats[other].hashId &&
                       isFair(*notice, database_);
    client.outbox.push_back(MsgPacker::pack(msg::FightendApplyRes{valid ? kOk : kRefused}));
    if (!valid) return;
    // Marked before the callback runs, so a further claim in this match is refused whatever
    // settle_ does.
    match.settled = true;
    settle_(match.room, *notice);
}

void Relay::applyHost(RelayClient& client, Match& match) {
    // Only a player whose opponent has gone may take the host role over.
    const bool allowed = client.seat != match.room.hostSeat && !opponentOf(match, client);
    client.outbox.push_back(MsgPacker::pack(msg::SwitchHostApplyRes{allowed ? kOk : kRefused}));
    if (!allowed) return;
    const auto token = static_cast<std::uint32_t>(random_.between(1, 0x7FFFFFFF));
    // One switch can be pending; applying again replaces the token, and the earlier one stops
    // working.
    match.hostSwitch = {client.seat, token};
    client.outbox.push_back(MsgPacker::pack(msg::SwitchHostVerifyNotice{token}));
}

void Relay::confirmHost(RelayClient& client, Match& match, std::uint32_t token) {
    const bool valid = match.hostSwitch && match.hostSwitch->first == client.seat && match.hostSwitch->second == token;
    client.outbox.push_back(MsgPacker::pack(msg::SwitchHostVerifyReplyRes{valid ? kOk : kRefused}));
    if (!valid) return;
    // The token works once.
    match.hostSwitch.reset();
    // Changes the match's own copy of the room. From here on generateEvent and fightEnd obey the
    // new host.
    match.room.hostSeat = client.seat;
    const auto& seats = match.room.seats;
    toBoth(match,
           msg::SwitchHostNotice{seats[0].hashId, match.room.hostSeat == 0, seats[1].hashId, match.room.hostSeat == 1});
}

void Relay::fault(RelayClient& client, std::string_view what, MsgID id) {
    if (++client.faults <= kLoggedFaults) logLine("relay: a {:04X} {}", numberOf(id), what);
}

// Packs once and queues the same frame for each taken seat, the sender's included.
void Relay::toBoth(Match& match, const Message& message) {
    const std::string frame = MsgPacker::pack(message);
    for (RelayClient* client : match.clients) {
        if (client) client->outbox.push_back(frame);
    }
}

// Null until the client is verified, which is how receive ignores its other requests and close
// knows there is nobody to tell.
Relay::Match* Relay::matchOf(const RelayClient& client) {
    if (!client.room) return nullptr;
    const auto found = matches_.find(*client.room);
    return found == matches_.end() ? nullptr : &found->second;
}

// Seats are 0 and 1, so 1 - seat is the other one. Null while that player has not come or has
// gone.
RelayClient* Relay::opponentOf(Match& match, const RelayClient& client) {
    return match.clients[1 - client.seat];
}

}  // namespace ms::server
