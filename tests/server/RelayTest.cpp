/*
 * Checks the link between two opponents at three depths. `RelayTest` calls the `Relay` directly
 * and reads the clients' outboxes, `RelayLinks` puts the same relay behind a `RelayServer` on
 * loopback TCP, and the last test drives a `RendezvousServer` with datagram hosts. The relay tests
 * share one room with two seats, and a client has to be verified for a seat before the relay
 * listens to it. The socket tests poll the server and the clients in turn, and reach time limits
 * by advancing a `ManualClock`.
 */
#include <gmock/gmock.h>

#include <chrono>
#include "app/db/ModeRows.h"
#include "app/net/pvpNet/PvpMsgPacker.h"
#include "app/net/pvpNet/Rendezvous.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/Datagram.h"
#include "engine/net/Tcp.h"
#include "server/relay/Relay.h"
#include "server/relay/RelayServer.h"
#include "server/relay/RendezvousServer.h"
#include "support/Content.h"

namespace ms::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The relay without sockets: two clients of one room, and a third who has none.
class RelayTest : public testing::Test {
protected:
    // The empty sink swallows the log while a test runs, and the destructor takes it away again.
    // The room is opened after `relay` was built, which works because the relay looks it up in the
    // same `rooms`.
    RelayTest() {
        setLogSink([](std::string_view) {});
        room = rooms.open("host", "guest", random);
        host = &relay.open();
        guest = &relay.open();
        stranger = &relay.open();
    }
    ~RelayTest() override { setLogSink({}); }

    /// What the client was sent since the last call.
    std::vector<Message> take(RelayClient& client) {
        std::vector<Message> messages;
        // The exchange empties the outbox, so a message is seen once. Each frame begins with two
        // bytes that `unpack` does not expect, hence the `substr(2)`.
        for (const std::string& frame : std::exchange(client.outbox, {})) {
            messages.push_back(*PvpMsgPacker::unpack(std::string_view(frame).substr(2)));
        }
        return messages;
    }

    // Empties the outbox as `take` does, so the ids and the contents of one batch cannot both be
    // asked for in separate calls.
    std::vector<MsgID> ids(RelayClient& client) {
        std::vector<MsgID> found;
        for (const Message& message : take(client)) found.push_back(message.id());
        return found;
    }

    template <MessageRecord M>
    M last(RelayClient& client) {
        // Everything that was waiting is taken, and only the newest record of type `M` is
        // returned. The rest of the batch is lost to later calls.
        const std::vector<Message> messages = take(client);
        for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
            if (auto record = message->asWhole<M>()) return *record;
        }
        throw Error("no message {}", numberOf(M::kId));
    }

    // Clears the outbox first, so that the result belongs to this attempt. It presents the hash id
    // of the given seat, 0 for the host and 1 for the guest, with any token; the result is 0 when
    // verified and 1 when refused.
    int verify(RelayClient& client, int seat, const std::string& token) {
        take(client);
        relay.receive(client, msg::VerificationClient{room.seats[seat].hashId, room.id, token});
        return last<msg::VerificationClientRes>(client).ret;
    }

    // A failed `ASSERT` leaves only this helper; the test that called it goes on.
    void verifyBoth() {
        ASSERT_EQ(verify(*host, 0, room.token), 0);
        ASSERT_EQ(verify(*guest, 1, room.token), 0);
    }

    // Wraps a message as a player does for the opponent, then unpacks the outer frame, so the
    // relay gets what would come off the wire. A `roomId` of 0 selects the fixture's room.
    Message forwarded(const Message& inner, std::uint32_t roomId = 0) {
        const std::string frame = PvpMsgPacker::transpondPack(msg::RepeatData{roomId ? roomId : room.id}, inner);
        return *PvpMsgPacker::unpack(std::string_view(frame).substr(2));
    }

    // Wraps in the same way, but with `FightendApply` outside: the claimed result travels as the
    // inner notice.
    Message report(const msg::FightendNotice& notice) {
        const std::string frame = PvpMsgPacker::transpondPack(msg::FightendApply{room.id}, notice);
        return *PvpMsgPacker::unpack(std::string_view(frame).substr(2));
    }

    // The order of these members matters. `relay` is built on `rooms` and `random`, and its
    // callback writes to `settled`, so all three must be declared above it; they are then also
    // destroyed after it.
    Random random{3};
    LiveRooms rooms;
    // Kept for its id, its token and the hash ids of its seats, which the helpers put into their
    // messages.
    LiveRoom room;
    std::vector<msg::FightendNotice> settled;
    Relay relay{rooms, testDatabase(), random,
                [this](const LiveRoom&, const msg::FightendNotice& result) { settled.push_back(result); }};
    RelayClient* host = nullptr;
    RelayClient* guest = nullptr;
    RelayClient* stranger = nullptr;
};

TEST_F(RelayTest, OnlyAPlayerOfTheRoomWithItsTokenIsVerifiedAndOnlyOnce) {
    // Nothing has been taken yet, so this is what opening the client alone produced.
    EXPECT_THAT(ids(*host), ElementsAre(MsgID::CONNECT_REPLY));
    EXPECT_EQ(verify(*stranger, 0, "not the token"), 1);
    EXPECT_EQ(verify(*stranger, 0, ""), 1);
    take(*stranger);
    // The right token with a hash id that belongs to neither seat: both have to match.
    relay.receive(*stranger, msg::VerificationClient{{9, 9, 9}, room.id, room.token});
    EXPECT_EQ(last<msg::VerificationClientRes>(*stranger).ret, 1);

    EXPECT_EQ(verify(*host, 0, room.token), 0);
    // Everything presented here is correct for seat 0, so the refusal comes from the seat being
    // occupied.
    EXPECT_EQ(verify(*stranger, 0, room.token), 1) << "the seat is taken";

    // Nobody unverified is heard.
    relay.receive(*stranger, msg::ReadystateReply{room.id, READY_CONNECTED});
    // `verify` emptied both outboxes, so this speaks of the ready reply alone: it earns neither an
    // answer nor a notice.
    EXPECT_THAT(ids(*stranger), IsEmpty());
    EXPECT_THAT(ids(*host), IsEmpty());
}

TEST_F(RelayTest, ReadyRepliesAreNoticedToBothWithBothMasks) {
    verifyBoth();
    relay.receive(*host, msg::ReadystateReply{room.id, READY_CONNECTED});
    const auto notice = last<msg::ReadystateNotice>(*guest);
    EXPECT_EQ(notice.user1HashId, room.seats[0].hashId);
    EXPECT_EQ(notice.user1ReadyState, READY_CONNECTED);
    EXPECT_EQ(notice.user2ReadyState, READY_NONE);

    // Another room's id, or a mask of no rung, changes nothing.
    relay.receive(*guest, msg::ReadystateReply{room.id + 1, READY_CONNECTED});
    relay.receive(*guest, msg::ReadystateReply{room.id, 64});
    // `last` sees the newest reply, the one to the mask of 64. The query after it shows that
    // neither message moved the guest's state.
    EXPECT_EQ(last<msg::ReadystateReplyRes>(*guest).ret, 1);
    relay.receive(*guest, msg::ReadystateQuery{room.id});
    EXPECT_EQ(last<msg::ReadystateQueryRes>(*guest).user2ReadyState, READY_NONE);
}

TEST_F(RelayTest, OnlyTheHostGeneratesTheEventWhichBothHear) {
    verifyBoth();
    relay.receive(*guest, msg::GenerateeventApply{room.id});
    // The guest is verified and still refused, so the role decides here.
    EXPECT_EQ(last<msg::GenerateeventApplyRes>(*guest).ret, 1);
    relay.receive(*host, msg::GenerateeventApply{room.id});
    const auto event = last<msg::GenerateeventNotice>(*guest);
    ASSERT_TRUE(event.info);
    EXPECT_EQ(event.info->arenaID, testDatabase().pvpArena.begin()->code);
    EXPECT_NE(event.info->eventID, 0);
}

TEST_F(RelayTest, ForwardsOnlyThePlayersOwnMessagesToTheOpponent) {
    verifyBoth();
    take(*host);
    relay.receive(*host, forwarded(msg::PvpPlayerstartRes{2}));
    // The sender learns from `ret` whether the message was passed on, 0 for yes and 1 for no. The
    // opponent gets the inner message without its wrapping.
    EXPECT_EQ(last<msg::RepeatDataRes>(*host).ret, 0);
    EXPECT_EQ(last<msg::PvpPlayerstartRes>(*guest).start, 2);

    // The relay's own messages, or a frame for another room, are not passed on.
    for (const Message& forged : {forwarded(msg::SwitchHostNotice{}), forwarded(msg::FightendNotice{}),
                                  forwarded(msg::PvpPlayerstartReq{}, room.id + 1)}) {
        // The guest's outbox was emptied by `last` above, so anything that got through would show
        // up in it.
        relay.receive(*host, forged);
        EXPECT_EQ(last<msg::RepeatDataRes>(*host).ret, 1);
        EXPECT_THAT(ids(*guest), IsEmpty());
    }
}

TEST_F(RelayTest, TheHostsFairResultIsSettledOnce) {
    verifyBoth();
    const db::ByOutcome& gold = testDatabase().pvpArena.begin()->rewardGold;
    const HashId& own = room.seats[0].hashId;
    const HashId& other = room.seats[1].hashId;

    relay.receive(*guest, report({other, 0, gold.win, own, 0, gold.loss}));
    EXPECT_EQ(last<msg::FightendApplyRes>(*guest).ret, 1) << "only the host reports";
    // Ten times the win reward is over the table's limit. This refusal must not use up the room's
    // one settlement, which the accepted draw right after it shows.
    relay.receive(*host, report({own, 0, gold.win * 10, other, 0, gold.loss}));
    EXPECT_EQ(last<msg::FightendApplyRes>(*host).ret, 1) << "no more gold than a win brings";
    relay.receive(*host, report({own, 0, gold.draw, other, 0, gold.draw}));
    EXPECT_EQ(last<msg::FightendApplyRes>(*host).ret, 0);
    // This report would be fair in itself and fails because the draw has already been settled. The
    // first accepted report stands.
    relay.receive(*host, report({own, 0, gold.win, other, 0, gold.loss}));
    EXPECT_EQ(last<msg::FightendApplyRes>(*host).ret, 1);

    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled[0].gold, gold.draw);
}

TEST_F(RelayTest, AGuestWhoseHostHasGoneTakesTheHostRoleWithTheToken) {
    verifyBoth();
    relay.receive(*guest, msg::SwitchHostApply{room.id});
    EXPECT_EQ(last<msg::SwitchHostApplyRes>(*guest).ret, 1) << "the host is still there";

    // Closing the host's client is what opens the way: the same apply that was refused above now
    // brings a token.
    relay.close(*host);
    EXPECT_EQ(last<msg::ClientDisconnectNotice>(*guest).userHashId, room.seats[0].hashId);
    relay.receive(*guest, msg::SwitchHostApply{room.id});
    const std::uint32_t token = last<msg::SwitchHostVerifyNotice>(*guest).token;
    // A wrong token is refused without spoiling the right one, which is accepted in the next
    // reply.
    relay.receive(*guest, msg::SwitchHostVerifyReply{token + 1});
    EXPECT_EQ(last<msg::SwitchHostVerifyReplyRes>(*guest).ret, 1);
    relay.receive(*guest, msg::SwitchHostVerifyReply{token});
    const auto notice = last<msg::SwitchHostNotice>(*guest);
    // The role moves but the seats do not: the guest is still the second user and now carries the
    // host flag.
    EXPECT_FALSE(notice.user1Host);
    EXPECT_TRUE(notice.user2Host);
}

bool has(const std::vector<MsgID>& ids, MsgID id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// A relay link over a real socket.
class RelayLink {
public:
    // The connection is completed by polling. The bound of 10,000 polls keeps a link that never
    // opens from hanging the test; such a link shows up later through `isOpen`.
    explicit RelayLink(std::uint16_t port) : stream_("127.0.0.1", port) {
        for (int tries = 0; tries < 10'000 && stream_.state() == TcpStream::State::connecting; ++tries) stream_.poll();
    }

    void send(const Message& message) { stream_.send(MsgPacker::pack(message)); }
    // Takes bytes that are already framed, such as many frames joined into one string or the
    // output of `transpondPack`.
    void sendBytes(const std::string& bytes) { stream_.send(bytes); }
    /// The ids that have arrived since the last time.
    std::vector<MsgID> take() {
        // One poll, then every frame that is complete. `nextFrame` hands a frame over ready for
        // `unpack`, without the two leading bytes that `RelayTest` has to cut off.
        stream_.poll();
        std::vector<MsgID> found;
        while (const auto frame = stream_.nextFrame()) found.push_back(PvpMsgPacker::unpack(*frame)->id());
        return found;
    }
    // Reads before it looks at the state, so that the answer is current. The ids read on the way
    // are dropped.
    bool isOpen() {
        take();
        return stream_.state() == TcpStream::State::open;
    }

private:
    TcpStream stream_;
};

class RelayLinks : public RelayTest {
protected:
    // Closes the three clients that the base class opened, so that the relay serves only real
    // links. `host`, `guest` and `stranger` are not to be used in these tests.
    RelayLinks() { relay.close(*stranger), relay.close(*host), relay.close(*guest); }

    // Waits for the verification answer to arrive but does not look at its result.
    std::unique_ptr<RelayLink> join(int seat) {
        auto link = std::make_unique<RelayLink>(server.port());
        link->send(msg::VerificationClient{room.seats[seat].hashId, room.id, room.token});
        awaitOn(*link, MsgID::VERIFICATION_CLIENT_RES);
        return link;
    }

    /// Polls until `link` is sent an `id`; counts the polls.
    void awaitOn(
        RelayLink& link, MsgID id, const std::function<void()>& beside = [] {}) {
        // Each turn runs the server, then the side work, then reads the link. `beside` lets a test
        // keep another link drained meanwhile. Ids that arrive together with the awaited one are
        // gone afterwards.
        for (int tries = 0; tries < 10'000; ++tries) {
            server.poll();
            beside();
            if (has(link.take(), id)) return;
        }
        throw Error("no message {} came", numberOf(id));
    }

    ManualClock clock;
    // Works on the base class's `relay` and on `clock`, both of which are built before it and
    // destroyed after it. Port 0 lets the system pick a free port, which the links then ask for
    // with `port()`.
    RelayServer server{"127.0.0.1", 0, relay, clock};
};

TEST_F(RelayLinks, AFloodIsServedInTurnSoThatThePlayersOfARoomGetThrough) {
    constexpr int kFlood = 4'096;
    RelayLink flooder(server.port());
    std::string frames;
    for (int i = 0; i < kFlood; ++i) frames += MsgPacker::pack(msg::VerificationClient{{1, 2, 3}, 5, "guess"});
    // The whole flood is handed over before the player connects, so the player arrives behind it.
    flooder.sendBytes(frames);
    int answered = 0;
    const auto readFlood = [&] {
        answered += static_cast<int>(std::ranges::count(flooder.take(), MsgID::VERIFICATION_CLIENT_RES));
    };

    const auto first = join(0);
    first->send(msg::ReadystateQuery{room.id});
    awaitOn(*first, MsgID::READYSTATE_QUERY_RES, readFlood);
    // The player has joined and had its query answered while fewer than 4,096 / 4 = 1,024 flood
    // answers were read. Serving strictly by arrival would have put all 4,096 first.
    EXPECT_LT(answered, kFlood / 4) << "the flood was all served first";
    while (answered < kFlood && flooder.isOpen()) server.poll(), readFlood();
    EXPECT_EQ(answered, kFlood) << "a flooder that reads loses nothing";
}

TEST_F(RelayLinks, AnOpponentWhoDoesNotReadIsDroppedAndThePlayerIsTold) {
    const auto first = join(0);
    const auto second = join(1);
    // Far more than the sockets' own buffers hold, and far less than a stream gives up at by itself.
    const std::string padding(60'000, 'x');
    const std::string frame =
        PvpMsgPacker::transpondPack(msg::RepeatData{room.id}, Message(MsgID::PVP_LOCKSCREEN_SYN, padding));
    bool told = false;
    // Sends at most 8 << 20 = 8,388,608 bytes, about 140 of these frames, and stops as soon as the
    // sender is told. `second` is never read meanwhile, so what is forwarded to it piles up.
    for (int sent = 0; sent < 8 << 20 && !told; sent += static_cast<int>(frame.size())) {
        first->sendBytes(frame);
        for (int turn = 0; turn < 4 && !told; ++turn) {
            server.poll();
            told = has(first->take(), MsgID::CLIENT_DISCONNECT_NOTICE);
        }
    }
    // If the amount alone has not led to the drop, a minute without progress may; the following
    // turns let the server act on it.
    clock.advance(60);
    for (int turn = 0; turn < 100 && !told; ++turn) {
        server.poll();
        told = has(first->take(), MsgID::CLIENT_DISCONNECT_NOTICE);
    }
    EXPECT_TRUE(told);
    // What reached its socket before the drop is still there to read.
    for (int reads = 0; reads < 10'000 && second->isOpen(); ++reads) continue;
    EXPECT_FALSE(second->isOpen());
    EXPECT_TRUE(first->isOpen());
}

TEST_F(RelayLinks, ALinkThatDoesNotJoinInTimeIsClosedAndTheLongestWaitingGoesPastTheCap) {
    const auto first = join(0);
    RelayLink silent(server.port());
    // Lets the server take the silent link in before the clock moves, so that its wait begins
    // before the limit passes.
    server.poll();
    clock.advance(RelayServer::kJoinSeconds + 1);
    for (int turn = 0; turn < 10; ++turn) server.poll();
    EXPECT_FALSE(silent.isOpen());
    EXPECT_TRUE(first->isOpen()) << "a link in its room may be quiet";

    std::vector<std::unique_ptr<RelayLink>> waiting;
    // The `<=` opens one link more than the cap allows, and the poll after each has them accepted
    // in this order. The clock stands still here, so only the cap can close one.
    for (int i = 0; i <= RelayServer::kMostUnjoined; ++i) {
        waiting.push_back(std::make_unique<RelayLink>(server.port()));
        server.poll();
    }
    for (int turn = 0; turn < 10; ++turn) server.poll();
    EXPECT_FALSE(waiting.front()->isOpen());
    EXPECT_TRUE(waiting.back()->isOpen());
    EXPECT_TRUE(first->isOpen());
}

TEST(Rendezvous, APeerThatDoesNotLogInInTimeIsLetGoAndOneThatDidStays) {
    ManualClock clock;
    RendezvousServer rendezvous{"127.0.0.1", 0, clock};
    DatagramHost silent{"127.0.0.1", 0, 1};
    DatagramHost player{"127.0.0.1", 0, 1};
    silent.connect("127.0.0.1", rendezvous.port());
    const DatagramHost::PeerId server = player.connect("127.0.0.1", rendezvous.port());
    std::vector<DatagramHost::Event::Kind> heardBySilent;
    bool loggedIn = false;
    // Runs on real time, because datagrams need it to travel. The login limit follows the manual
    // clock and does not come closer while this pumps.
    const auto pumpFor = [&](std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            rendezvous.poll();
            while (const auto event = silent.poll()) heardBySilent.push_back(event->kind);
            while (const auto event = player.poll()) {
                // The player logs in as soon as it is connected. The silent host is polled just
                // the same but sends nothing, so the login is the one difference between them.
                if (event->kind == DatagramHost::Event::Kind::connected)
                    player.send(server, rendezvous::kControlChannel, rendezvous::encode(rendezvous::Login{{4, 5, 6}}));
                loggedIn = loggedIn || (event->kind == DatagramHost::Event::Kind::received &&
                                        rendezvous::decode<rendezvous::LoggedIn>(event->data));
            }
        }
    };
    pumpFor(std::chrono::milliseconds(300));
    // The login has to be confirmed before the clock jumps past the limit, or the player would be
    // in the same position as the silent host.
    ASSERT_TRUE(loggedIn);
    clock.advance(RendezvousServer::kLoginSeconds + 1);
    pumpFor(std::chrono::milliseconds(300));
    EXPECT_THAT(heardBySilent,
                ElementsAre(DatagramHost::Event::Kind::connected, DatagramHost::Event::Kind::disconnected));
    EXPECT_TRUE(player.addressOf(server)) << "a peer that logged in keeps its place";
}

}  // namespace
}  // namespace ms::server
