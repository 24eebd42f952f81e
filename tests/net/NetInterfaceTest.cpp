/*
 * Runs NetInterface against a real local TcpListener and records what it tells its delegate as
 * strings in events. Nothing arrives by itself: link.poll has to be called to move the connection
 * along. Network waits use real time, while the silence limit is tested with a ManualClock.
 */
#include "app/net/NetInterface.h"

#include <gmock/gmock.h>

#include <thread>

#include "app/net/MsgPacker.h"
#include "app/net/messages/System.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/Tcp.h"

namespace ms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Link : public testing::Test, public NetInterface::Delegate {
protected:
    Link() {
        setLogSink([](std::string_view) {});
    }
    ~Link() override { setLogSink({}); }

    void onRecv(const Message& message) override {
        const auto beacon = message.as<msg::ActionId>();
        events.push_back(beacon ? fmt::format("action {}", beacon->actionId)
                                : fmt::format("{}", numberOf(message.id())));
    }
    void onNetError(const std::string& text) override { events.push_back(text); }

    // Polls about once a millisecond and gives up after 5000 tries. The assertion leaves this
    // function, not the test that called it.
    void pollUntil(const std::function<bool()>& done) {
        for (int tries = 0; !done(); ++tries) {
            ASSERT_LT(tries, 5000);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            link.poll();
        }
    }

    std::optional<bool> connect(std::uint16_t port, const std::string& host = "127.0.0.1") {
        std::optional<bool> outcome;
        link.connect(host, port, [&](bool succeeded) { outcome = succeeded; });
        // Sent before the connection is made, so it has to be dropped; a later test checks that
        // its peer receives just the heartbeat.
        link.send(msg::ActionId{1});
        pollUntil([&] { return outcome.has_value(); });
        peer = listener.accept();
        return outcome;
    }

    ManualClock clock{1000};
    // Port 0 lets the system pick a free port, which listener.port() then tells.
    TcpListener listener{"127.0.0.1", 0};
    std::unique_ptr<TcpStream> peer;
    NetInterface link{clock, *this};
    std::vector<std::string> events;
};

TEST_F(Link, FramesSplitOrJoinedAnywhereArriveInOrderAndThenTheLossIsReportedOnce) {
    const std::string empty(2, '\0');
    const std::string stream =
        MsgPacker::pack(msg::ActionId{7}) + empty + MsgPacker::pack(Message(MsgID{16643}, "?")) + "\x7F\x7F unfinished";
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        events.clear();
        ASSERT_EQ(connect(listener.port()), true);
        peer->send(stream.substr(0, cut));
        link.poll();
        peer->send(stream.substr(cut));
        peer.reset();
        pollUntil([&] { return !link.isConnect(); });
        // One more poll after the loss must not report it again.
        link.poll();
        EXPECT_THAT(events, ElementsAre("action 7", "16643", "连接中断")) << cut;
    }
}

TEST_F(Link, NothingIsSentBeforeTheConnectionIsMadeAndANewConnectionIsNoError) {
    ASSERT_EQ(connect(listener.port()), true);
    ASSERT_EQ(connect(listener.port(), "localhost"), true);
    link.send(msg::HeartBeat{});
    std::optional<std::string> frame;
    pollUntil([&] {
        peer->poll();
        return (frame = peer->nextFrame()).has_value();
    });
    EXPECT_EQ(hex(*frame), "0064");
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Link, ARefusedConnectionStaysUntilItIsDropped) {
    // The temporary listener is gone at the end of this statement, leaving a port on which nothing
    // listens.
    const std::uint16_t closedPort = TcpListener("127.0.0.1", 0).port();
    EXPECT_EQ(connect(closedPort), false);
    link.poll();
    EXPECT_TRUE(link.isConnect());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Link, OnlySilenceInBothDirectionsEndsIt) {
    ASSERT_EQ(connect(listener.port()), true);
    clock.advance(400);
    link.send(msg::HeartBeat{});
    // The heartbeat restarts the silence count at 400. At 1000 the silence is 600 and still
    // allowed, and one unit later it is too long. Counted from the connection, it would already be
    // 1000 at the first check.
    clock.advance(600);
    link.poll();
    EXPECT_TRUE(link.isConnect());
    clock.advance(1);
    link.poll();
    link.poll();
    EXPECT_THAT(events, ElementsAre("network timeout"));
}

TEST_F(Link, APortInUseIsOneClearLine) {
    EXPECT_THAT([&] { TcpListener("127.0.0.1", listener.port()); },
                testing::ThrowsMessage<Error>(
                    fmt::format("cannot listen on 127.0.0.1:{}: Address already in use", listener.port())));
}

}  // namespace
}  // namespace ms
