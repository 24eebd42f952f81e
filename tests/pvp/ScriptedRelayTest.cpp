#include <gmock/gmock.h>

#include <thread>

#include "app/net/MsgPacker.h"
#include "engine/base/Log.h"
#include "engine/net/Datagram.h"
#include "engine/net/Tcp.h"
#include "pvp/LiveRig.h"

namespace ms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One side of a match against a relay that the test speaks for: it pushes the relay's messages and reads what the
/// controller sends back.
class ScriptedRelay : public testing::Test {
protected:
    static constexpr std::uint32_t kRoom = 77;
    static inline const HashId kOwn{1, 2, 3};
    static inline const HashId kOther{4, 5, 6};

    ScriptedRelay() {
        setLogSink([](std::string_view) {});
    }
    ~ScriptedRelay() override { setLogSink({}); }

    /// `hosting`: this side is the host of the match.
    void open(bool hosting) {
        User& user = side.user();
        user.roomID = kRoom;
        user.userHashID = kOwn;
        user.otherUser = OtherUser{kOther, 0, !hosting};
        user.pvpServeIp = "127.0.0.1";
        user.pvpPort = listener.port();
        side.controller = std::make_unique<PvpSystemEntry>(side, "token");
        side.controller->connect([](bool succeeded) { ASSERT_TRUE(succeeded); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!relay) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            relay = listener.accept();
            side.controller->poll();
        }
        // The controller's connect finishes on its next polls.
        for (int i = 0; i < 20; ++i) side.controller->poll();
    }

    /// Pushes a relay message and gives the identifiers of what the controller sent in answer, within a wait that
    /// loopback always meets.
    std::vector<MsgID> push(const Message& message) {
        relay->send(MsgPacker::pack(message));
        return answers();
    }

    std::vector<MsgID> answers() {
        sent.clear();
        for (int round = 0; round < 100; ++round) {
            relay->poll();
            side.controller->poll();
            side.runTimers();
            while (const auto frame = relay->nextFrame()) sent.push_back(MsgPacker::unpack(*frame).value());
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        std::vector<MsgID> ids;
        for (const Message& message : sent) ids.push_back(message.id());
        return ids;
    }

    msg::ReadystateNotice notice(int own, int other) const { return {kOwn, own, kOther, other}; }

    /// Through the relay from here on, in the battle scene.
    void forward() {
        push(msg::SwitchCommmodeStatusQueryRes{msg::LinkMode::relay, msg::LinkMode::relay});
        side.scene = "PvpStageScene";
    }

    /// What each `REPEAT_DATA` that was sent carries for the opponent.
    std::vector<Message> forwarded() const {
        std::vector<Message> inner;
        for (const Message& outer : sent) {
            // The room, then a whole frame.
            constexpr std::size_t kRoomBytes = 4;
            constexpr std::size_t kLengthBytes = 2;
            if (outer.is<msg::RepeatData>())
                inner.push_back(MsgPacker::unpack(outer.body().substr(kRoomBytes + kLengthBytes)).value());
        }
        return inner;
    }

    ManualClock clock{1000};
    FakeSide side{clock, DatagramHost("127.0.0.1", 0, 1).port()};
    TcpListener listener{"127.0.0.1", 0};
    std::unique_ptr<TcpStream> relay;
    std::vector<Message> sent;
};

TEST_F(ScriptedRelay, VerificationOpensTheLadderAndEveryReadyReplyIsAnswered) {
    open(true);
    EXPECT_THAT(push(msg::ConnectReply{}), ElementsAre(MsgID::VERIFICATION_CLIENT));
    EXPECT_EQ(sent[0].as<msg::VerificationClient>()->roomToken, "token");
    EXPECT_THAT(push(msg::VerificationClientRes{0}), ElementsAre(MsgID::READYSTATE_REPLY));
    EXPECT_EQ(sent[0].as<msg::ReadystateReply>()->mask, READY_CONNECTED);

    push(msg::ReadystateReplyRes{0});
    push(msg::ReadystateReplyRes{1});
    EXPECT_THAT(side.alerts, ElementsAre("准备状态回复成功", "准备状态回复失败"));
}

TEST_F(ScriptedRelay, ARefusedVerificationEndsInADialogAndNothingMore) {
    open(true);
    EXPECT_THAT(push(msg::VerificationClientRes{3}), IsEmpty());
    EXPECT_THAT(side.alerts, ElementsAre("客户端连接认证失败"));
}

TEST_F(ScriptedRelay, EachCommonRungIsActedOnOnceAndOnlyTheHostAppliesForTheEvent) {
    for (const bool hosting : {true, false}) {
        open(hosting);
        // The own state differs from what was stored: a query, and no rung in common yet.
        EXPECT_THAT(push(notice(READY_CONNECTED, READY_NONE)), ElementsAre(MsgID::READYSTATE_QUERY));
        const std::vector<MsgID> common = push(notice(READY_CONNECTED, READY_CONNECTED));
        if (hosting) {
            EXPECT_THAT(common, ElementsAre(MsgID::READYSTATE_QUERY, MsgID::GENERATEEVENT_APPLY));
        } else {
            EXPECT_THAT(common, ElementsAre(MsgID::READYSTATE_QUERY));
        }
        // Already acted on: the equal states still ask.
        EXPECT_THAT(push(notice(READY_CONNECTED, READY_CONNECTED)), ElementsAre(MsgID::READYSTATE_QUERY));
        // Different states, the own one as stored: nothing at all.
        EXPECT_THAT(push(notice(READY_CONNECTED, 3)), IsEmpty());
        relay.reset();
    }
}

TEST_F(ScriptedRelay, TheEventIsStoredWithoutItsPaddingAndTheCommonMaskSevenOpensThePeerLink) {
    open(true);
    const std::string padded("arena01\0\0", 9);
    EXPECT_THAT(push(msg::GenerateeventNotice{msg::GeneratedEvent{padded, 42}}), ElementsAre(MsgID::READYSTATE_REPLY));
    EXPECT_EQ(side.user().pvpname, "arena01");
    EXPECT_EQ(side.user().pvpEvent, 42);
    EXPECT_EQ(sent[0].as<msg::ReadystateReply>()->mask, READY_EVENT);

    // A notice that holds no event keeps the last one and still climbs a rung.
    EXPECT_THAT(push(Message(MsgID::GENERATEEVENT_NOTICE)), ElementsAre(MsgID::READYSTATE_REPLY));
    EXPECT_EQ(side.user().pvpEvent, 42);

    push(msg::GenerateeventApplyRes{1});
    EXPECT_THAT(side.alerts, ElementsAre("生成事件序列及场景失败"));

    EXPECT_EQ(side.controller->udtNet(), nullptr);
    const std::vector<MsgID> opened = push(msg::ReadystateQueryRes{0, 7, 7});
    EXPECT_THAT(opened, testing::Not(testing::Contains(MsgID::GENERATEEVENT_APPLY)));
    EXPECT_NE(side.controller->udtNet(), nullptr);
}

TEST_F(ScriptedRelay, LinkModesThatDisagreeAreQueriedUntilBothGoThroughTheRelay) {
    open(false);
    using enum msg::LinkMode;
    // The other side could not reach the peer; this one goes through the relay too, asks for that once, and asks
    // again at once on every reply until the two agree.
    EXPECT_THAT(push(msg::SwitchCommmodeStatusQueryRes{peer, relay}),
                ElementsAre(MsgID::SWITCH_COMMMODE_APPLY, MsgID::SWITCH_COMMMODE_STATUS_QUERY));
    EXPECT_EQ(sent[0].as<msg::SwitchCommmodeApply>()->model, relay);
    EXPECT_THAT(push(msg::SwitchCommmodeStatusQueryRes{peer, relay}), ElementsAre(MsgID::SWITCH_COMMMODE_STATUS_QUERY));
    // One side has not chosen yet: nothing to follow, only the question again.
    EXPECT_THAT(push(msg::SwitchCommmodeStatusQueryRes{relay, none}), ElementsAre(MsgID::SWITCH_COMMMODE_STATUS_QUERY));

    EXPECT_THAT(push(msg::SwitchCommmodeStatusQueryRes{relay, relay}), ElementsAre(MsgID::READYSTATE_REPLY));
    EXPECT_EQ(sent[0].as<msg::ReadystateReply>()->mask, READY_COMMUNICATION_END);
    EXPECT_EQ(side.controller->linkMode(), relay);
}

TEST_F(ScriptedRelay, TheGuestMeasuresItsClockAndStartsOnTheHostsSecond) {
    open(false);
    forward();
    push(msg::PvpPlayerstartRes{2});
    ASSERT_EQ(forwarded().size(), 1u);
    EXPECT_TRUE(forwarded()[0].is<msg::PvpPlaytimeReq>());

    // Asked at 1000, answered with the host's 1011 at 1003: half the round trip is 1.5 s.
    clock.advance(3);
    push(msg::PvpPlaytimeRes{1011});
    EXPECT_EQ(side.controller->diffTime(), 9.5);
    ASSERT_EQ(forwarded().size(), 1u);
    EXPECT_TRUE(forwarded()[0].is<msg::TimeapplyClient>());

    // A start second already past on arrival starts at once.
    push(msg::TimerevertClient{1005});
    EXPECT_EQ(side.fighting.starts, 1);
    EXPECT_EQ(side.controller->startTime(), 1005);
    // The host's part is never the guest's.
    push(msg::TimeapplyClient{});
    push(msg::PvpPlaytimeReq{});
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(ScriptedRelay, TheHostAnswersTheClockAndStartsEightSecondsAfterItFixesTheStart) {
    open(true);
    forward();
    EXPECT_THAT(push(msg::PvpPlayerstartRes{2}), IsEmpty()) << "the host does not measure";
    push(msg::PvpPlaytimeReq{});
    ASSERT_EQ(forwarded().size(), 1u);
    EXPECT_EQ(forwarded()[0].as<msg::PvpPlaytimeRes>()->localityTime, 1000);

    push(msg::TimeapplyClient{});
    ASSERT_EQ(forwarded().size(), 1u);
    EXPECT_EQ(forwarded()[0].as<msg::TimerevertClient>()->startTime, 1008);
    clock.advance(7.9);
    answers();
    EXPECT_EQ(side.fighting.starts, 0);
    clock.advance(0.1);
    answers();
    EXPECT_EQ(side.fighting.starts, 1);
}

TEST_F(ScriptedRelay, AStartAnswerOfOneOutsideTheLobbyIsAskedAgainEachSecond) {
    open(true);
    forward();
    side.scene = "CityScene";
    EXPECT_THAT(push(msg::PvpPlayerstartRes{1}), IsEmpty());
    clock.advance(PvpSystemEntry::kStartRetry);
    answers();
    ASSERT_EQ(forwarded().size(), 1u);
    EXPECT_TRUE(forwarded()[0].is<msg::PvpPlayerstartReq>());

    side.scene = "UnparalleledReadyScene";
    push(msg::PvpPlayerstartRes{1});
    EXPECT_EQ(side.scene, "LoadingScene");
}

TEST_F(ScriptedRelay, OnlyTheOpponentsDepartureDuringAFightCountsAndThroughTheRelayItWins) {
    open(true);
    forward();
    push(msg::ClientDisconnectNotice{kOther});
    side.user().isPvp = true;
    push(msg::ClientDisconnectNotice{kOwn});
    EXPECT_THAT(side.fighting.breaks, IsEmpty());

    EXPECT_THAT(push(msg::ClientDisconnectNotice{kOther}), IsEmpty());
    EXPECT_THAT(side.fighting.breaks, ElementsAre(true));
    EXPECT_EQ(side.fighting.verdict, "win");

    push(msg::FightendApplyRes{1});
    EXPECT_THAT(side.alerts, ElementsAre("pvp结算失败"));
}

TEST_F(ScriptedRelay, WhenTheHostDepartsTheGuestAsksForTheRoleAndWinsOnceItIsMoved) {
    open(false);
    forward();
    side.user().isPvp = true;
    EXPECT_THAT(push(msg::ClientDisconnectNotice{kOther}), ElementsAre(MsgID::SWITCH_HOST_APPLY));
    EXPECT_THAT(side.fighting.breaks, IsEmpty());

    EXPECT_THAT(push(msg::SwitchHostVerifyNotice{991}), ElementsAre(MsgID::SWITCH_HOST_VERIFY_REPLY));
    EXPECT_EQ(sent[0].as<msg::SwitchHostVerifyReply>()->token, 991u);
    push(msg::SwitchHostNotice{kOwn, true, kOther, false});
    EXPECT_TRUE(side.controller->isHost());
    EXPECT_EQ(side.fighting.verdict, "win");
}

}  // namespace
}  // namespace ms
