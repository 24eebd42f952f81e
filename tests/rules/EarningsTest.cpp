// What a battle pays, at the ends of the range that a report can reach: every sum stops at the largest amount
// instead of wrapping round.

#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "app/db/ShopRows.h"
#include "app/db/StageRows.h"
#include "app/rules/Drops.h"
#include "app/rules/Earnings.h"
#include "app/rules/GiftCodes.h"
#include "app/rules/Numbers.h"
#include "rules/RulesTest.h"

namespace ms {
namespace {

// A tiny excess such as 7.000000000000001 is taken as 7, so the error of a floating-point product
// does not add a whole unit. Values beyond int, infinity included, stop at its ends, and NaN gives
// 0.
TEST(RoundUpTest, StopsAtTheEndsOfTheRange) {
    struct Case {
        double value;
        int rounded;
    };
    for (const Case& c : {Case{2.1, 3}, Case{-2.5, -2}, Case{7.000000000000001, 7}, Case{1e300, INT_MAX},
                          Case{-1e300, INT_MIN}, Case{INFINITY, INT_MAX}, Case{NAN, 0}}) {
        EXPECT_EQ(roundUp(c.value), c.rounded) << c.value;
    }
}

class EarningsTest : public RulesTest {
protected:
    // A single row for VIP level 0 gives the bonuses: half as much again on the rates, but a flat
    // 10 on chest diamonds. Without a bonus, the sums below would not go past the top of the
    // range.
    EarningsTest() {
        database.vip = {db::Vip{.vipLv = 0,
                                .endlessScore = 0.5,
                                .endlessDebris = 0.5,
                                .endlessGold = 0.5,
                                .perfectGold = 0.5,
                                .battleGold = 0.5,
                                .chestDiamonds = 10}};
    }
};

TEST_F(EarningsTest, TheLargestAmountStaysTheLargest) {
    db::Stage stage = database.taskInfo.atId(small::stage(1));
    // Set on a copy of the stage, so the fixture's database keeps its own amount.
    stage.gold = INT_MAX;
    const std::vector<std::pair<std::string, int>> sums{
        {"star gold", PublicMethod::starGold(user, database, stage, 3).total},
        {"battle money", PublicMethod::battleMoney(user, database, INT_MAX, false).total},
        {"activity money", PublicMethod::battleMoney(user, database, INT_MAX, true).total},
        {"timed chests", PublicMethod::timedChestDiamonds(user, database, INT_MAX).total},
        {"endless score", PublicMethod::endlessScore(user, database, INT_MAX).total},
        {"endless fragments", PublicMethod::endlessFragments(user, database, INT_MAX).total},
        {"endless money", PublicMethod::endlessMoney(user, database, INT_MAX).total},
    };
    // Each sum has a bonus on top of INT_MAX, which would overflow an int if it were added without
    // a limit.
    for (const auto& [name, total] : sums) EXPECT_EQ(total, INT_MAX) << name;
    // The bonus is still told as it was worked out.
    EXPECT_GT(PublicMethod::endlessMoney(user, database, INT_MAX).bonus, 0);
}

TEST_F(EarningsTest, RewardsOfOneKindAddUpToTheTopOfTheRange) {
    std::vector<Reward> rewards;
    // The second gold reward joins the first entry instead of making a new one, and the joined
    // count stops at INT_MAX.
    for (int twice = 0; twice < 2; ++twice) PublicMethod::addReward(rewards, Reward::gold(INT_MAX));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards.front().count, INT_MAX);
    // Two gold entries in one gift are also merged before they are written, so the key appears
    // once.
    EXPECT_EQ(PublicMethod::describeGift({Reward::gold(INT_MAX), Reward::gold(INT_MAX)}, database),
              fmt::format(R"({{"gold":{}}})", INT_MAX));
}

TEST_F(EarningsTest, OrdinaryAmountsKeepTheirBonus) {
    // The rate of 0.5 turns 100 into 150, while the chests add their flat 10 to 20 and give 30.
    EXPECT_EQ(PublicMethod::endlessMoney(user, database, 100).total, 150);
    EXPECT_EQ(PublicMethod::timedChestDiamonds(user, database, 20).total, 30);
    EXPECT_EQ(PublicMethod::endlessScore(user, database, 100).total, 150);
    EXPECT_EQ(PublicMethod::battleMoney(user, database, 100, false).total, 150);
}

}  // namespace
}  // namespace ms
