/*
 * Checks how the admin command "live" puts two online players in one room, and when that room is
 * dropped. Both clients read their own SendRoomInfoMessage, and the tests compare the two views,
 * then look the room up by its hash among the world's live rooms.
 */
#include "app/net/messages/RivalState.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

class LiveMatchServerTest : public ServerTest {};

TEST_F(LiveMatchServerTest, AnAdministratorPairsTwoPlayersOnlineAndTheOneWhoAskedHosts) {
    Client& other = logIn("other");
    received(other);
    EXPECT_FALSE(send(msg::Administor{"live nobody"}).ok());

    const auto own = admin("live").get<msg::SendRoomInfoMessage>();
    const auto theirs = received(other).get<msg::SendRoomInfoMessage>();
    EXPECT_EQ(own.roomHashId, theirs.roomHashId);
    EXPECT_EQ(own.roomToken, theirs.roomToken);
    EXPECT_EQ(own.roomToken.size(), 32u);
    // A message's userinfo describes the opponent, so the ids must match crosswise. For the same
    // reason a false isHost in the asker's message means that the asker hosts.
    EXPECT_EQ(own.userinfo.userId, theirs.currentUserId);
    EXPECT_EQ(theirs.userinfo.userId, own.currentUserId);
    EXPECT_FALSE(own.userinfo.isHost) << "the opponent does not host";
    EXPECT_TRUE(theirs.userinfo.isHost);
    EXPECT_EQ(own.userinfo.userType, 0);

    // A new pairing replaces the room of either player.
    const auto again = admin("live").get<msg::SendRoomInfoMessage>();
    EXPECT_NE(again.roomHashId, own.roomHashId);
    EXPECT_EQ(game->world().liveRooms().find(own.roomHashId), nullptr);
}

TEST_F(LiveMatchServerTest, APlayerWhoCannotReachTheRelayGivesTheRoomUp) {
    Client& other = logIn("other");
    received(other);
    const auto room = admin("live").get<msg::SendRoomInfoMessage>();
    ASSERT_NE(game->world().liveRooms().find(room.roomHashId), nullptr);

    EXPECT_TRUE(send(msg::RevClientChangePvpState{}).ok());
    EXPECT_EQ(game->world().liveRooms().find(room.roomHashId), nullptr);
}

}  // namespace
}  // namespace ms::server
