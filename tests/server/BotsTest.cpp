#include "server/Bots.h"

#include <gtest/gtest.h>

#include <set>

#include "app/rules/Inventory.h"
#include "app/rules/TeamPower.h"
#include "support/Content.h"

namespace ms::server {
namespace {

TEST(Bots, TheyReachFromABeginnersStrengthUpAndAreTheSameEveryTime) {
    const std::vector<User> bots = makeBots(testDatabase());
    EXPECT_TRUE(bots == makeBots(testDatabase()));

    std::set<std::string> names;
    for (const User& bot : bots) {
        EXPECT_TRUE(names.insert(bot.name).second) << bot.name;
        EXPECT_NE(bot.heroAt(Seat::mainGeneral), nullptr);
    }
    User beginner = PublicMethod::newPlayer(testDatabase(), 0);
    const int power = PublicMethod::checkPower(beginner, testDatabase());
    EXPECT_LT(bots.front().power, 1.5 * power) << "a beginner meets his equals";
    EXPECT_GT(bots.back().power, 20 * power);
}

}  // namespace
}  // namespace ms::server
