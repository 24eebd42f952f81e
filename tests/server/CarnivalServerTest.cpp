/*
 * Follows the carnival through its seven days and the three days of claims after them. The tests
 * move time with skip() or the admin's carnival-day command, clear stages through the admin, and
 * read the result from the carnival's answer or by claiming a reward.
 */
#include "app/net/messages/Carnival.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

// The first day's normal-stage task asks for stage 10.
constexpr const char* kStageTask = "zhan1";

class CarnivalServer : public ServerTest {
protected:
    // With number 0 the answer describes the current day; get() needs the server to have sent one.
    msg::SendCarnivalInfo day(int number = 0) {
        return send(msg::ReqCarnivalInfo{number, 1}).get<msg::SendCarnivalInfo>();
    }
};

TEST_F(CarnivalServer, TheFirstDayRunsUntilMidnight) {
    EXPECT_EQ(user().isOpenServer, 0);
    const auto today = day();
    EXPECT_EQ(today.day, 1);
    EXPECT_EQ(today.surplusDay, 0);
    ASSERT_EQ(today.infosList.size(), 3u);
    // From noon to midnight is 43200 seconds. A day that has passed shows 0.
    EXPECT_EQ(today.infosList.front().time, 12 * 3600);  // the tests start at noon
    EXPECT_EQ(today.infosList.front().Carnivalinfos.size(), 1u);
    // Day 2 cannot be looked at on day 1.
    EXPECT_FALSE(send(msg::ReqCarnivalInfo{2, 1}).has<msg::SendCarnivalInfo>());
}

TEST_F(CarnivalServer, ADoneTaskIsClaimedOnceAndStaysClaimedAfterARestart) {
    EXPECT_FALSE(send(msg::GetCarnivalReward{kStageTask}).ok());
    admin("clear 10");
    const int gold = user().money;
    ASSERT_TRUE(send(msg::GetCarnivalReward{kStageTask}).ok());
    EXPECT_GT(user().money, gold);
    EXPECT_FALSE(send(msg::GetCarnivalReward{kStageTask}).ok());
    EXPECT_FALSE(send(msg::GetCarnivalReward{"nothing"}).ok());

    restart();
    EXPECT_EQ(day().codes, std::vector<std::string>{kStageTask});
    EXPECT_FALSE(send(msg::GetCarnivalReward{kStageTask}).ok());
}

TEST_F(CarnivalServer, ATaskCountsOnItsOwnDayAndIsClaimedLater) {
    // On day 2 the same clear no longer moves day 1's task. Only after the return to day 1 does it
    // count, and the reward can then be claimed on day 2.
    skip(kSecondsPerDay);
    admin("clear 10");
    const auto first = day(1);
    EXPECT_EQ(first.infosList.front().time, 0);
    EXPECT_EQ(first.infosList.at(1).Carnivalinfos.front().progress, 0);
    EXPECT_FALSE(send(msg::GetCarnivalReward{kStageTask}).ok());

    admin("carnival-day 1");
    admin("clear 10");
    admin("carnival-day 2");
    EXPECT_EQ(day().day, 2);
    EXPECT_TRUE(send(msg::GetCarnivalReward{kStageTask}).ok());
}

TEST_F(CarnivalServer, ClaimsStayOpenForThreeDaysAfterTheLastDay) {
    admin("carnival-day 8");
    const auto late = day();
    EXPECT_EQ(late.day, 7);
    EXPECT_EQ(late.surplusDay, 3);
    EXPECT_EQ(late.infosList.front().time, 0);
    // Days 8, 9 and 10 take claims; day 11 closes the carnival and sets isOpenServer to 1.
    skip(3 * kSecondsPerDay);
    EXPECT_EQ(user().isOpenServer, 1);
    EXPECT_FALSE(send(msg::ReqCarnivalInfo{}).has<msg::SendCarnivalInfo>());
}

}  // namespace
}  // namespace ms::server
