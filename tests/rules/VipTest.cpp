/*
 * Checks that a VIP level is the zero-based place of its row, reached once the recharge total
 * meets the row's amount, and that the privileges are read from that same place.
 */
#include "app/rules/Vip.h"

#include <gtest/gtest.h>

#include "support/Content.h"

namespace ms {
namespace {

TEST(Vip, ARowsPlaceIsItsLevelAndALevelWithoutARowHasNoPrivileges) {
    Database database = testDatabase();
    // The level written in a row is not what counts.
    database.vip = {{.vipLv = 7, .recharge = 0, .openEnergy = true, .dayEnergy = 1},
                    {.vipLv = 7, .recharge = 100, .openEnergy = false, .dayEnergy = 2, .friendsNum = 5}};
    // A total of 99 falls short of the second row's 100; beyond the last row the level stays at
    // the last.
    EXPECT_EQ(PublicMethod::vipLevelFor(database, 99), 0);
    EXPECT_EQ(PublicMethod::vipLevelFor(database, 100), 1);
    EXPECT_EQ(PublicMethod::vipLevelFor(database, 1'000'000), 1);

    EXPECT_EQ(PublicMethod::judgeVipCond(database, 0).dayEnergy, 1);
    EXPECT_EQ(PublicMethod::judgeVipCond(database, 1).dayEnergy, 0) << "energy purchases are closed at this level";
    EXPECT_EQ(PublicMethod::judgeVipCond(database, 1).friendsNum, 5);
    const db::Vip beyond = PublicMethod::judgeVipCond(database, 2);
    EXPECT_EQ(std::tuple(beyond.dayEnergy, beyond.friendsNum, beyond.crusadeReset), std::tuple(0, 0, 0));
}

}  // namespace
}  // namespace ms
