#include <gtest/gtest.h>

#include "app/net/messages/Carnival.h"
#include "app/scenes/carnival/CarnivalEntry.h"
#include "app/user/User.h"

namespace ms {
namespace {

TEST(CarnivalClock, DaysShowOnlyBeyondADay) {
    const std::pair<double, const char*> cases[] = {
        {90061, "1天01时01分01秒"}, {86400, "24时00分00秒"}, {59.9, "00时00分59秒"}, {-3, "00时00分00秒"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(carnivalClock(seconds), text) << seconds;
}

TEST(CarnivalDay, ADayReplacesItsOwnEntryAndLeavesTheOthers) {
    User user;
    user.carnivalTable[3] = {{.time = 100, .taskData = {{"today", 1}}}};
    user.carnivalTable[2] = {{}, {}, {}};
    storeCarnivalDay(user, {.day = 2, .surplusDay = 0, .infosList = {{0, {{"wu1", 50}}}}, .codes = {"zhan1"}});
    ASSERT_EQ(user.carnivalTable.at(2).size(), 1u);
    EXPECT_EQ(user.carnivalTable.at(2).front().taskData, (std::vector<CarnivalProgress>{{"wu1", 50}}));
    EXPECT_EQ(user.carnivalTable.at(3).front().time, 100);
    EXPECT_EQ(user.carnivalCodes, std::vector<std::string>{"zhan1"});
}

}  // namespace
}  // namespace ms
