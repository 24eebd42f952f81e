/*
 * Checks gift codes and the notice board. A code made by the admin pays the first player to redeem
 * it and is then refused to everyone, himself included.
 */
#include "app/net/messages/City.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

class CityServer : public ServerTest {};

TEST_F(CityServer, AGiftCodeWorksOnceForWhoeverRedeemsItFirst) {
    admin("gift-code Spring2026Gift01 gold 100 energy 5");
    const int gold = user().money;

    const Answer granted = send(msg::ReqGetGiftRewards{"Spring2026Gift01"});
    ASSERT_TRUE(granted.ok());
    // The admin's "energy" is told to the client as "gas".
    EXPECT_EQ(granted.get<msg::GiveoutGiftRewards>().code, R"({"gas":5,"gold":100})");
    EXPECT_EQ(user().money, gold + 100);

    Client& other = logIn("another");
    received(other);
    const Answer used = send(other, msg::ReqGetGiftRewards{"Spring2026Gift01"});
    EXPECT_FALSE(used.ok());
    EXPECT_FALSE(used.has<msg::GiveoutGiftRewards>());
    EXPECT_FALSE(send(msg::ReqGetGiftRewards{"Spring2026Gift01"}).ok());
    // Still one grant of 100 after both refusals.
    EXPECT_EQ(user().money, gold + 100);
}

TEST_F(CityServer, UnknownAndMalformedCodesAreRefused) {
    // One code is well formed but never issued, one is too short, and one has the right sixteen
    // characters but with a hyphen among them.
    for (const char* code : {"Spring2026Gift02", "short", "Spring-2026Gift0"}) {
        EXPECT_FALSE(send(msg::ReqGetGiftRewards{code}).ok()) << code;
    }
}

TEST_F(CityServer, ThePlayerHoldsTheNoticesFromTheLoginAndTheBoardIsAcknowledged) {
    EXPECT_FALSE(user().noticeInfo.noticeData.empty());
    EXPECT_TRUE(send(msg::NoticeId{user().noticeInfo.noticeNo}).ok());
}

}  // namespace
}  // namespace ms::server
