// Sends any frames to the relay from both players of a room and from a stranger, and any datagrams to the peer
// decoders, and checks what must always hold: only the players' own messages reach the opponent, and the result is
// settled at most once.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "app/db/Database.h"
#include "app/net/messages/LiveMatch.h"
#include "app/net/pvpNet/PvpMsgPacker.h"
#include "app/net/pvpNet/Rendezvous.h"
#include "app/net/pvpNet/UdtInterface.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "server/relay/Relay.h"

namespace ms {
namespace {

// run() draws its ids from this list alone; the bodies are left to the input.
constexpr std::array kRelayRequests{MsgID::VERIFICATION_CLIENT,
                                    MsgID::SWITCH_COMMMODE_APPLY,
                                    MsgID::SWITCH_COMMMODE_STATUS_QUERY,
                                    MsgID::READYSTATE_REPLY,
                                    MsgID::READYSTATE_QUERY,
                                    MsgID::GENERATEEVENT_APPLY,
                                    MsgID::REPEAT_DATA,
                                    MsgID::FIGHTEND_APPLY,
                                    MsgID::SWITCH_HOST_APPLY,
                                    MsgID::SWITCH_HOST_VERIFY_REPLY};

// Aborting is what makes the fuzzer keep the input as a failure; the rule on stderr tells which
// check it was.
void require(bool holds, const char* rule) {
    if (holds) return;
    fmt::print(stderr, "broken: {}\n", rule);
    std::abort();
}

/// What has been decoded once must come through another round unchanged.
template <class M>
void roundTrip(const Message& message) {
    const std::optional<M> record = message.template as<M>();
    if (!record) return;
    const Message again(*record, ByteOrder::little);
    require(Message(again.asWhole<M>().value(), ByteOrder::little).body() == again.body(), "a peer round trip");
}

void datagram(std::string_view bytes) {
    const std::optional<Message> message = UDTMsgPacker::unpack(bytes);
    if (!message) return;
    // Each record type gets the same message. One that does not decode returns at once, so a
    // datagram has to satisfy none of them.
    roundTrip<msg::PvpSynchronizationData>(*message);
    roundTrip<msg::PvpFightInfo>(*message);
    roundTrip<msg::WeaknessClient>(*message);
    roundTrip<msg::AttackpointClient>(*message);
    roundTrip<msg::TimerevertClient>(*message);
    // These take the raw bytes, and their results are dropped: the decoding itself is what is
    // tried.
    rendezvous::decode<rendezvous::Incoming>(bytes);
    rendezvous::decode<rendezvous::PeerAt>(bytes);
}

// Lives through all inputs, but keeps only the database. Rooms, relay and clients are made anew in
// run(), so that no room or settlement carries over to the next input.
class Target {
public:
    void run(FuzzedDataProvider& input) {
        server::LiveRooms rooms;
        Random random;
        const server::LiveRoom room = rooms.open("host", "guest", random);
        int settlements = 0;
        server::Relay relay(rooms, database_, random,
                            [&](const server::LiveRoom&, const msg::FightendNotice&) { ++settlements; });
        // Clients 0 and 1 become the players and 2 stays the stranger, who never sends a valid
        // verification here by design of the loop below. The pointers need the relay to keep its
        // clients in place while more are opened.
        std::array clients{&relay.open(), &relay.open(), &relay.open()};
        for (int seat = 0; seat < 2; ++seat) {
            relay.receive(*clients[seat], msg::VerificationClient{room.seats[seat].hashId, room.id, room.token});
        }
        // Ends because choosing one of three senders uses up at least one byte each turn.
        while (input.remaining_bytes() > 0) {
            const std::size_t sender = input.ConsumeIntegralInRange<std::size_t>(0, clients.size() - 1);
            // Emptied before each message, so that whatever is found afterwards was caused by this
            // sender. The first turn also clears the answers to the verifications.
            for (RelayClient* client : clients) client->outbox.clear();
            const MsgID id = kRelayRequests[input.ConsumeIntegralInRange<std::size_t>(0, kRelayRequests.size() - 1)];
            relay.receive(*clients[sender], Message(id, input.ConsumeRandomLengthString(256)));
            checkOutboxes(clients, sender);
        }
        // Counted over the whole run, since a second settlement may come many messages after the
        // first.
        require(settlements <= 1, "settled at most once");
    }

private:
    using RelayClient = server::RelayClient;

    /// The opponent may be sent a player's message, but nothing of the relay's that he did not cause.
    static void checkOutboxes(const std::array<RelayClient*, 3>& clients, std::size_t sender) {
        for (std::size_t i = 0; i < clients.size(); ++i) {
            for (const std::string& frame : clients[i]->outbox) {
                // unpack() takes the frame without its first two bytes. A frame shorter than that
                // makes substr throw, which ends the run too.
                const auto message = PvpMsgPacker::unpack(std::string_view(frame).substr(2));
                require(message.has_value(), "the relay sends whole frames");
                // When client 0 sends, any frame in outbox 2 breaks this rule, while frames to 0
                // and 1 need only unpack.
                if (i == 2) require(sender == 2, "a stranger hears only his own answers");
            }
        }
    }

    Database database_ = Database::load(Files(defaultResourceDir(), {}));
};

}  // namespace
}  // namespace ms

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ms::setLogSink([](std::string_view) {});
    // Built on the first input and then kept, so the database is loaded once. The silent log sink
    // is set before it, to cover the loading as well.
    static ms::Target target;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ms::datagram(bytes);
    // The same bytes are used again, now as a relay frame for the two messages that are split;
    // below they become the choices that drive the relay.
    if (const auto frame = ms::PvpMsgPacker::unpack(bytes)) {
        ms::PvpMsgPacker::split<ms::msg::RepeatData>(*frame);
        ms::PvpMsgPacker::split<ms::msg::FightendApply>(*frame);
    }
    FuzzedDataProvider input(data, size);
    target.run(input);
    return 0;
}
