/*
 * Signs in for a day, opens the boxes for signed days and checks what the sign-in screen is told
 * afterwards. The tests depend on the fixture's fixed date, since reward ids and month lengths
 * follow from it. `itemType` is 1 while something waits to be claimed and 0 once nothing does.
 */
#include "app/net/messages/HubState.h"
#include "app/net/messages/Missions.h"
#include "engine/base/OneBased.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

// The tests start on 10 June, whose reward is 5 diamonds, doubled from VIP 4.
constexpr int kTenthOfJune = 90610;
constexpr int kFirstJuneBox = 8061;

// Boxes count from 1 and their ids run on from the first, so box 2 carries "8062".
msg::ReceiveCumulativeSignReward box(int index) {
    return {index, std::to_string(kFirstJuneBox + index - 1)};
}

using SignInServer = ServerTest;

TEST_F(SignInServer, TodayIsSignedOnceAndItsBoxOpensOnce) {
    EXPECT_EQ(user().itemType, 1);
    const auto before = send(msg::RevEnterSign{}).get<msg::SendSignInfo>();
    EXPECT_EQ(before.signDays, std::vector<int>(30));
    EXPECT_EQ(before.serverTime, "06/10/26");

    const int diamonds = user().diamond;
    // Tomorrow's reward is refused today, and the refusal leaves today's still to be taken.
    EXPECT_FALSE(send(msg::ReceiveSignReward{kTenthOfJune + 1}).ok());
    ASSERT_TRUE(send(msg::ReceiveSignReward{kTenthOfJune}).ok());
    EXPECT_EQ(user().diamond, diamonds + 5);
    EXPECT_FALSE(send(msg::ReceiveSignReward{kTenthOfJune}).ok());
    EXPECT_EQ(user().itemType, 1);  // the first box

    // One signed day is enough for the first box but not for the second.
    EXPECT_FALSE(send(box(2)).ok());
    ASSERT_TRUE(send(box(1)).ok());
    EXPECT_FALSE(send(box(1)).ok());
    EXPECT_EQ(user().itemType, 0);
    // Asking again after a restart shows that the signed day and the opened box were both kept.
    restart();
    const auto after = send(msg::RevEnterSign{}).get<msg::SendSignInfo>();
    EXPECT_EQ(nth(after.signDays, 10), 1);
    EXPECT_EQ(after.cumulativeSignReward, (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(after.cumulativeDays, 1);
}

TEST_F(SignInServer, TheVipDoubleAndANewMonth) {
    admin("vip 4");
    const int diamonds = user().diamond;
    ASSERT_TRUE(send(msg::ReceiveSignReward{kTenthOfJune}).ok());
    EXPECT_EQ(user().diamond, diamonds + 10);

    // 10 June and 21 days make 1 July: the list grows to 31 empty days, the count of signed days
    // starts again, and there is a reward to claim.
    skip(21 * kSecondsPerDay);
    const auto july = send(msg::RevEnterSign{}).get<msg::SendSignInfo>();
    EXPECT_EQ(july.signDays, std::vector<int>(31));
    EXPECT_EQ(july.cumulativeDays, 0);
    EXPECT_EQ(july.serverTime, "07/01/26");
    EXPECT_EQ(user().itemType, 1);
}

}  // namespace
}  // namespace ms::server
