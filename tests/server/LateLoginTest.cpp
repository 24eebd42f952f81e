/*
 * Checks how the gate clears away links that have not come through it, by age and by number. Time
 * moves only when a test advances the clock, and late links go only when closeLateLogins is
 * called. The fixture's player, me, is inside already and must survive both.
 */
#include "app/net/messages/Login.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

class LateLogins : public ServerTest {
protected:
    Client& connect() { return gate->open("127.0.0.1", 1); }
};

TEST_F(LateLogins, AConnectionThatDoesNotLogInInTimeIsClosedAndOneThatDidStays) {
    Client& silent = connect();
    Client& lobby = connect();
    send(lobby, msg::UserLogin{.account = "other"});
    clock.advance(Gate::kLoginSeconds + 1);
    gate->closeLateLogins();
    EXPECT_TRUE(silent.dropped);
    EXPECT_FALSE(lobby.dropped) << "a player may take his time to choose a zone";

    // The lobby link has its own, separate limit, and it is passed now because the time already
    // waited counts too.
    clock.advance(Gate::kLobbySeconds);
    gate->closeLateLogins();
    EXPECT_TRUE(lobby.dropped);
    EXPECT_FALSE(me->dropped);
}

TEST_F(LateLogins, PastTheCapTheLongestWaitingConnectionMakesRoomForANewPlayer) {
    std::vector<Client*> silent;
    // These fill the cap exactly, so the newcomer is one too many and the oldest silent link has
    // to go.
    for (int i = 0; i < Gate::kMostOutside; ++i) silent.push_back(&connect());
    Client& newcomer = connect();
    EXPECT_TRUE(silent.front()->dropped);
    EXPECT_FALSE(silent.back()->dropped);
    EXPECT_TRUE(send(newcomer, msg::UserLogin{.account = "other"}).has<msg::SendServerTable>());
    EXPECT_FALSE(me->dropped) << "players who came through the gate do not count";
}

// Silent connections opened as fast as they go cannot push out a newcomer who has begun his login.
TEST_F(LateLogins, SilentConnectionsOpenedAfterANewcomerGoBeforeHim) {
    Client& newcomer = connect();
    ASSERT_TRUE(send(newcomer, msg::UserLogin{.account = "other"}).has<msg::SendServerTable>());
    std::vector<Client*> silent;
    // The newcomer is older than all of these, so going by age alone would drop him first. Four
    // times the cap replaces the silent links several times over.
    for (int i = 0; i < 4 * Gate::kMostOutside; ++i) silent.push_back(&connect());
    EXPECT_FALSE(newcomer.dropped);
    EXPECT_TRUE(silent.front()->dropped);
    EXPECT_FALSE(silent.back()->dropped);
}

}  // namespace
}  // namespace ms::server
