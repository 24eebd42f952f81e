/*
 * Checks the bots that makeBots builds from the test database. Two calls must give equal lists
 * with distinct names and a main general for each bot. Their power must reach from near a new
 * player's to far above it, and the stages each has cleared must agree with his level.
 */
#include "server/Bots.h"

#include <gtest/gtest.h>

#include <set>

#include "app/db/StageRows.h"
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
    // The first bot stands for the weakest and the last for the strongest. If a beginner's power
    // is 100, they must lie below 150 and above 2000.
    EXPECT_LT(bots.front().power, 1.5 * power) << "a beginner meets his equals";
    EXPECT_GT(bots.back().power, 20 * power);
}

// Each bot has cleared the campaign from its start, up to the first stage that his level does not yet open.
TEST(Bots, TheirStagesClearedFitTheirLevel) {
    const Database& database = testDatabase();
    // Flattened in chapter, group and list order, so an index is a position in the campaign.
    std::vector<const db::Stage*> campaign;
    for (const auto& chapter : database.tasks) {
        for (const db::StageGroup& group : chapter) {
            for (const std::string& code : group.list) campaign.push_back(database.taskInfo.find(code));
        }
    }
    ASSERT_FALSE(campaign.empty());
    int withStages = 0;
    for (const User& bot : makeBots(database)) {
        std::size_t cleared = 0;
        while (cleared < campaign.size() && bot.task.contains(campaign[cleared]->id)) {
            EXPECT_TRUE(bot.task.at(campaign[cleared]->id).cleared()) << bot.name;
            EXPECT_LE(campaign[cleared]->playerLv, bot.lv) << bot.name;
            ++cleared;
        }
        // The walk stops at the first stage without a record, so any surplus record lies beyond a
        // gap.
        EXPECT_EQ(bot.task.size(), cleared) << bot.name << " skipped a stage";
        if (cleared < campaign.size()) {
            EXPECT_GT(campaign[cleared]->playerLv, bot.lv) << bot.name;
        }
        // If no bot had cleared a stage, the checks inside the walk would never run.
        withStages += cleared > 0;
    }
    EXPECT_GT(withStages, 0);
}

}  // namespace
}  // namespace ms::server
