#include "app/db/ItemRows.h"
#include "app/scenes/equipment/IntensifyFeed.h"
#include "app/user/Possessions.h"

namespace ms {
namespace {

class IntensifyFeedTest : public testing::Test {
protected:
    IntensifyFeedTest() {
        row.exp = {100, 200, 300};
        // Two stacks of one material are fed apart; the third gives 150 a unit.
        feed.select(row, {.index = 7, .intensifyExp = 50},
                    {{50300001, 4, 50, 100}, {50300001, 2, 50, 100}, {9, 9, 150, 10}});
    }

    db::Equip row;
    IntensifyFeed feed;
};

TEST_F(IntensifyFeedTest, ExperienceLevelAndGoldFollowEveryUnit) {
    EXPECT_EQ(feed.level(), 0);
    EXPECT_EQ(feed.feed(0, 1), 1);
    EXPECT_EQ(feed.exp(), 100);
    EXPECT_EQ(feed.level(), 1);
    EXPECT_EQ(feed.feed(1, 5), 2);  // no more than the stack holds
    EXPECT_EQ(feed.gold(), 300);
    EXPECT_TRUE(feed.giveBack(1));
    EXPECT_FALSE(feed.giveBack(2));
    EXPECT_EQ(feed.gold(), 200);
    EXPECT_EQ(feed.level(), 1);
    feed.touch(0);
    feed.touch(1);
    feed.touch(2);
    // A stack pressed and fed nothing goes with 0.
    EXPECT_EQ(feed.request(), (std::vector<std::string>{"50300001:1", "50300001:1", "9:0"}));
    feed.clear();
    EXPECT_TRUE(feed.request().empty());
    EXPECT_EQ(feed.gold(), 0);
}

TEST_F(IntensifyFeedTest, WhatWasSentStaysInTheExperienceAndCostsNothingMore) {
    feed.touch(0);
    feed.feed(0, 3);
    feed.sent();
    // Level and experience stay as shown; the gold total and the request start again from nothing.
    EXPECT_EQ(feed.exp(), 200);
    EXPECT_EQ(feed.level(), 2);
    EXPECT_EQ(feed.gold(), 0);
    EXPECT_TRUE(feed.request().empty());
    // Only the unit left in the stack can still be fed.
    EXPECT_EQ(feed.feed(0, 5), 1);
    EXPECT_EQ(feed.exp(), 250);
}

TEST_F(IntensifyFeedTest, NoUnitIsTakenOnceTheTopLevelIsReached) {
    // 50 + 2 * 150 reaches 300, the last threshold: the third unit is left in the stack and costs nothing.
    EXPECT_EQ(feed.feed(2, 9), 2);
    EXPECT_TRUE(feed.atCap());
    EXPECT_EQ(feed.feed(0, 1), 0);
    EXPECT_EQ(feed.gold(), 20);
    EXPECT_TRUE(feed.giveBack(2));
    EXPECT_FALSE(feed.atCap());
}

TEST(IntensifyHold, UnitsGrowByTheSecondUpToFive) {
    const int expected[] = {0, 1, 2, 3, 4, 5, 5};
    for (int seconds = 0; seconds < std::ssize(expected); ++seconds) {
        EXPECT_EQ(IntensifyFeed::unitsAfter(seconds), expected[seconds]) << seconds;
    }
}

/// Units taken by a hold that the finger keeps for `seconds`, at 30 frames a second.
int unitsOfHold(FeedHold& hold, double seconds) {
    constexpr double kFrame = 1.0 / 30;
    hold.begin();
    int units = 0;
    for (double time = 0; time + kFrame / 2 < seconds; time += kFrame) units += hold.tick(kFrame) ? 1 : 0;
    return units + hold.release();
}

TEST(IntensifyHold, AHoldTakesItsTargetAndTheStepClockOutlivesAPress) {
    const struct {
        double seconds;
        int units;
    } holds[] = {{0.3, 1}, {3.5, 6}, {7.5, 25}};
    for (const auto& [seconds, units] : holds) {
        FeedHold fresh;
        EXPECT_EQ(unitsOfHold(fresh, seconds), units) << seconds;
    }

    // After a tap of 0.3 s the next hold steps at 0.7 s, adding nothing, and takes its first unit at 1.7 s.
    FeedHold hold;
    EXPECT_EQ(unitsOfHold(hold, 0.3), 1);
    EXPECT_EQ(unitsOfHold(hold, 1.5), 0);
    FeedHold again;
    unitsOfHold(again, 0.3);
    EXPECT_EQ(unitsOfHold(again, 1.8), 1);
}

}  // namespace
}  // namespace ms
