/*
 * Makes friends with recommended players, trades energy gifts with them, deletes them, fills the
 * list to its limit and searches by id. Strangers come from RecommendFriend, so no test depends on
 * a fixed id. Time and restarts are driven by the test itself, which lets the daily rule be
 * checked without waiting.
 */
#include "app/net/messages/Friends.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

class Friends : public ServerTest {
protected:
    std::vector<FriendRecord> list() {
        return send(msg::ReqFriendInfo{0, 2}).get<msg::SendFriendInfo>().friendInfoList;
    }
    // Asks for a new recommendation at each call, so a test that needs the same stranger twice
    // must keep the id. An empty recommendation makes at() throw instead of reading past the end.
    std::string firstStranger() {
        return send(msg::RecommendFriend{}).get<msg::RecommendFriendResult>().friendInfoList.at(0).friendID;
    }
};

TEST_F(Friends, AGiftIsGivenOnceADayAndCollectedOnce) {
    const std::string bot = firstStranger();
    ASSERT_TRUE(send(msg::AddGameFriend{bot, "", ""}).ok());
    EXPECT_FALSE(send(msg::AddGameFriend{bot, "", ""}).ok()) << "a friend already";

    const Answer given = send(msg::GiveGasToFriend{bot, 2});
    ASSERT_TRUE(given.ok());
    EXPECT_EQ(given.get<msg::GiveGasToFriendResult>().surplusNum, 9);
    EXPECT_FALSE(send(msg::GiveGasToFriend{bot, 2}).ok()) << "twice in a day";
    EXPECT_EQ(list().at(0).isGetEnergy, 1);

    const auto gifts = send(msg::ReqGiveGasInfo{}).get<msg::SendGiveGasInfo>().giveGasList;
    ASSERT_EQ(gifts.size(), 1u);
    // Read just before collecting, so the gain must equal gasNum exactly, and the refused second
    // attempt must leave the total alone.
    const int energy = user().energy.count;
    ASSERT_TRUE(send(msg::GetFriendGiveGas{{bot}}).ok());
    EXPECT_EQ(user().energy.count, energy + gifts[0].gasNum);
    EXPECT_FALSE(send(msg::GetFriendGiveGas{{bot}}).ok()) << "collected already";
    EXPECT_EQ(user().energy.count, energy + gifts[0].gasNum);

    restart();
    EXPECT_EQ(list().size(), 1u);
    EXPECT_FALSE(send(msg::GiveGasToFriend{bot, 2}).ok()) << "the day's gift survives a restart";
    // A full day always crosses into the next date, whatever the hour at which the test began.
    skip(24 * 3600);
    EXPECT_TRUE(send(msg::GiveGasToFriend{bot, 2}).ok()) << "a new day";
}

TEST_F(Friends, DeletionRefusesStrangersWhole) {
    const std::string bot = firstStranger();
    send(msg::AddGameFriend{bot, "", ""});
    // The friend comes first in the list, so deleting entry by entry would have removed him before
    // the unknown id was met. The size check shows that he stays.
    EXPECT_FALSE(send(msg::DelGameFriend{{bot, "nobody"}}).ok());
    EXPECT_EQ(list().size(), 1u);
    EXPECT_TRUE(send(msg::DelGameFriend{{bot}}).ok());
    EXPECT_TRUE(list().empty());
    EXPECT_FALSE(send(msg::GiveGasToFriend{bot, 2}).ok()) << "no longer a friend";
}

TEST_F(Friends, TheLimitHoldsUntilItIsBought) {
    // Without diamonds the first attempt to expand the limit has to fail.
    arrange([](Request& request) { request.user().diamond = 0; });
    const int limit = send(msg::ReqFriendInfo{0, 2}).get<msg::SendFriendInfo>().maxSize;
    for (int added = 0; added < limit; ++added) {
        // Someone already on the list cannot be added again, so the loop also relies on
        // recommendations leaving out the friends made in earlier rounds.
        const auto more = send(msg::RecommendFriend{}).get<msg::RecommendFriendResult>().friendInfoList;
        ASSERT_TRUE(send(msg::AddGameFriend{more.at(0).friendID, "", ""}).ok());
    }
    // Kept in a variable, so that the same stranger is refused at the full list and accepted after
    // the expansion.
    const std::string next = firstStranger();
    EXPECT_FALSE(send(msg::AddGameFriend{next, "", ""}).ok()) << "the list is full";
    EXPECT_FALSE(send(msg::ExpandFriendLimit{}).ok()) << "no diamonds";
    edit([](User& user) { user.diamond = 1000; });
    EXPECT_GT(send(msg::ExpandFriendLimit{}).get<msg::ExpandFriendLimitResult>().maxSize, limit);
    EXPECT_TRUE(send(msg::AddGameFriend{next, "", ""}).ok());
}

TEST_F(Friends, ASearchFindsOthersByIdButNotThePlayer) {
    const std::string bot = firstStranger();
    // Blanks around the id are ignored. The isadd field is 0 for a stranger and 1 once he is a
    // friend.
    EXPECT_EQ(send(msg::FindFriend{"  " + bot + " "}).get<msg::FindFriendResult>().isadd, 0);
    send(msg::AddGameFriend{bot, "", ""});
    EXPECT_EQ(send(msg::FindFriend{bot}).get<msg::FindFriendResult>().isadd, 1);
    EXPECT_FALSE(send(msg::FindFriend{me->playerId}).ok());
    EXPECT_FALSE(send(msg::FindFriend{"nobody"}).ok());
}

}  // namespace
}  // namespace ms::server
