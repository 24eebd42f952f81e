/*
 * Follows a client from an open link through UserLogin and SelectServer, which yields a role id
 * and a key, to NoticeGateLogin, which spends that key and brings the player into the game. The
 * fixture has already logged one player in: me is his link and gateAnswer is what he received.
 * Tests move the clock by hand and call the gate's periodic work themselves, so expiry and
 * heartbeats happen exactly when asked. Some tests also queue admin commands or use up the
 * allowance of new roles.
 */
#include "app/net/messages/Login.h"
#include "app/net/messages/PlayerState.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoginRoad : public ServerTest {
protected:
    Client& connect() { return gate->open("127.0.0.1", 1); }

    // Stops one step before the gate and hands back the unused key, so that a test can choose
    // when, on which link and for which role it is spent.
    msg::NoticeGateLogin ticketFor(const msg::UserLogin& login) {
        Client& lobby = connect();
        send(lobby, login);
        const auto gateway = send(lobby, msg::SelectServer{1, 1}).get<msg::GatewayInfo>();
        return {.roleId = gateway.roleId, .sessionID = gateway.sessionID};
    }
};

TEST_F(LoginRoad, ANewPlayerIsPushedTheStateThenTheMailCountThenTheAcknowledgement) {
    const std::vector<MsgID> ids = gateAnswer.ids();
    // Just the last two messages are fixed in place; the state pushed before them may grow without
    // breaking the test.
    EXPECT_THAT(std::vector(ids.end() - 2, ids.end()), ElementsAre(MsgID::SEND_MAIL_COUNTS, MsgID::OPERATE_RESULT));
    EXPECT_EQ(gateAnswer.get<msg::OperateResult>().wMsgID, MsgID::NOTICE_GATE_LOGIN);
    EXPECT_TRUE(gateAnswer.ok());
    EXPECT_EQ(gateAnswer.get<msg::PlayerInfo>().sName, "tester");
    EXPECT_EQ(gateAnswer.get<msg::PlayerInfo>().accumulDay, 1);
    EXPECT_NE(user().heroAt(Seat::mainGeneral), nullptr);
}

TEST_F(LoginRoad, AnAccountHasOneRoleInEachZoneAndChannelsDoNotShareAccounts) {
    const std::string second = logIn("tester", 2).playerId;
    const auto table = send(connect(), msg::UserLogin{.account = "tester"}).get<msg::SendServerTable>();
    ASSERT_EQ(table.serverRoleList.size(), 2u);
    // The first entry belongs to the fixture's zone and the second to zone 2, where the role was
    // just made.
    EXPECT_EQ(table.serverRoleList[1].roleInfoList.at(0).roleId, second);
    EXPECT_EQ(table.serverRoleList[1].roleInfoList.at(0).roleName, "tester2");

    const msg::UserLogin channel{.platform = LoginPlatform::vorn, .account = "tester", .accessToken = "one"};
    msg::UserLogin otherToken = channel;
    otherToken.accessToken = "two";
    // The account name is the same, but the platform makes it another account. Within the platform
    // the token decides: "one" and "two" give different roles, and "one" twice gives the same
    // role.
    EXPECT_NE(ticketFor(channel).roleId, me->playerId);
    EXPECT_NE(ticketFor(channel).roleId, ticketFor(otherToken).roleId);
    EXPECT_EQ(ticketFor(channel).roleId, ticketFor(channel).roleId);
}

TEST_F(LoginRoad, TheKeyOpensTheGateOnceForItsOwnRoleAndNotForLong) {
    const msg::NoticeGateLogin ticket = ticketFor({.account = "other"});
    // A good key presented for the wrong role is refused without being used up, since the rightful
    // role still gets in with it below.
    EXPECT_EQ(send(connect(), msg::NoticeGateLogin{me->playerId, ticket.sessionID}).failure(), FailType::INVALID_TOKEN);
    EXPECT_EQ(send(connect(), msg::NoticeGateLogin{ticket.roleId, ""}).failure(), FailType::INVALID_TOKEN);
    EXPECT_TRUE(send(connect(), ticket).ok());
    EXPECT_EQ(send(connect(), ticket).failure(), FailType::INVALID_TOKEN);

    const msg::NoticeGateLogin late = ticketFor({.account = "other"});
    // This key was never used, so its age alone refuses it.
    clock.advance(Gate::kTicketSeconds + 1);
    EXPECT_EQ(send(connect(), late).failure(), FailType::INVALID_TOKEN);
}

TEST_F(LoginRoad, AClientThatSkipsAStepIsDroppedAndABadChoiceIsRefused) {
    // An admin command and a zone choice both come before any login, and the third message is a
    // login with a body that is just "x". Each needs its own link, because the gate drops it
    // without an answer.
    const Message early[] = {msg::Administor{"grant gold 5"}, msg::SelectServer{1, 1}, Message(MsgID::USER_LOGIN, "x")};
    for (const Message& message : early) {
        Client& client = connect();
        EXPECT_THAT(send(client, message).ids(), IsEmpty());
        EXPECT_TRUE(client.dropped);
    }

    Client& lobby = connect();
    // A blank account or an unknown zone is answered with a ret other than kSuccess, unlike the
    // silent drop above.
    EXPECT_NE(send(lobby, msg::UserLogin{.account = " "}).get<msg::GatewayInfo>().ret, msg::GatewayInfo::kSuccess);
    send(lobby, msg::UserLogin{.account = "other"});
    EXPECT_NE(send(lobby, msg::SelectServer{99, 1}).get<msg::GatewayInfo>().ret, msg::GatewayInfo::kSuccess);
}

TEST_F(LoginRoad, ASecondLoginDisplacesTheFirst) {
    Client& second = logIn("tester");
    EXPECT_THAT(received(*me).ids(), ElementsAre(MsgID::REPEAT_LOGIN_OFFLINE));
    EXPECT_TRUE(me->dropped);

    // The displaced link closes after the new one has taken over. That must not put the player
    // offline, so the second link still has to carry out a command.
    gate->close(*me);
    EXPECT_TRUE(received(second).ok());
    EXPECT_TRUE(send(second, msg::Administor{"grant gold 5"}).has<msg::PlayerInfo>());
}

TEST_F(LoginRoad, HeartbeatsGoToPlayersAndOneWhoNeverAnswersIsDropped) {
    Client& lobby = connect();
    Client& mute = logIn("mute");
    // One player answers every beat and the other never does, so the same stretch of time drops
    // only the silent one. The lobby link has not passed the gate and gets no heartbeat at all.
    for (int beat = 0; beat < 25; ++beat) {
        clock.advance(Gate::kHeartbeatSeconds);
        gate->sendHeartbeats();
        ASSERT_THAT(received(*me).ids(), ElementsAre(MsgID::HEART_BEAT));
        ASSERT_THAT(send(msg::HeartBeat{}).ids(), IsEmpty());
    }
    EXPECT_FALSE(me->dropped);
    EXPECT_TRUE(mute.dropped);
    EXPECT_THAT(lobby.outbox, IsEmpty());
}

TEST_F(LoginRoad, ACommandGivenWhileNobodyIsOnlineRunsAheadOfTheNextLogin) {
    gate->close(*me);
    // With nobody online the command waits, and it runs for whoever logs in next, here "other".
    // The new value is already in the PlayerInfo that this login receives.
    gate->admin("set diamond 77");
    // Unknown words are refused at once and do not join the waiting commands.
    EXPECT_THROW(gate->admin("no-such-command"), Error);
    // Known words that the record refuses: only that command is left out of the login.
    gate->admin("gift-code ABCD1234EFGH5678 no_such_item 2");
    gate->admin("set gold 55");
    const Answer answer = received(logIn("other"));
    EXPECT_TRUE(answer.ok());
    EXPECT_EQ(answer.get<msg::PlayerInfo>().RMB, 77);
    EXPECT_EQ(answer.get<msg::PlayerInfo>().dwMoney, 55);
    EXPECT_THROW(gate->admin("set diamond many"), Error);
}

TEST_F(LoginRoad, NewRolesComeOneALinkAndAFewAtATimeWhileKnownRolesStillLogIn) {
    // True when the gate gives the account a role, whether new or already made.
    const auto select = [&](Client& lobby, const std::string& account) {
        send(lobby, msg::UserLogin{.account = account});
        return send(lobby, msg::SelectServer{1, 1}).get<msg::GatewayInfo>().ret == msg::GatewayInfo::kSuccess;
    };
    Client& lobby = connect();
    EXPECT_TRUE(select(lobby, "first"));
    EXPECT_FALSE(select(lobby, "second")) << "one link, one new role";
    EXPECT_TRUE(select(lobby, "first")) << "a role already made is chosen again";

    // The fixture's player and "first" have used two of the allowance.
    int made = 0;
    while (made < 100 && select(connect(), fmt::format("crowd{}", made))) ++made;
    // Each account in the crowd came on its own link, so the limit of one new role a link plays no
    // part. The loop ended at the first refusal, and its bound of 100 keeps it finite if none
    // comes.
    EXPECT_EQ(made, Gate::kRolesAtOnce - 2);
    EXPECT_TRUE(select(connect(), "tester")) << "known roles are not held back";
    EXPECT_TRUE(received(logIn("first")).ok());

    // This wait gives back one place and no more: "late" takes it and "later" is refused.
    clock.advance(Gate::kRoleSeconds);
    EXPECT_TRUE(select(connect(), "late"));
    EXPECT_FALSE(select(connect(), "later"));
}

}  // namespace
}  // namespace ms::server
