/*
 * Checks the arena rules against the test content: which event a mean power leads to, what a rank
 * is paid, and how the age of a fight is worded. The expected numbers are those of the content's
 * rows, so a change to these rows can fail the tests without any change to the rules.
 */
#include <gtest/gtest.h>

#include "app/db/ModeRows.h"
#include "app/rules/ArenaRules.h"
#include "support/Content.h"

namespace ms {
namespace {

using namespace PublicMethod;

int eventAt(double meanPower, int pvpEvent = 0) {
    return arenaEventFor(testDatabase(), meanPower, pvpEvent)->eventID;
}

TEST(ArenaRules, AMeanPowerTakesTheBandThatHoldsItAndOneThatNoBandHoldsTakesTheFirst) {
    struct Case {
        double mean;
        int event;
    };
    // The values sit at the edges of the bands: 631.5 is still in the band of 1002, while 632 is
    // in none and falls back to 1001, as 48747.5 does just below the band of 1020.
    for (const Case& fight : {Case{0, 1001}, Case{300, 1001}, Case{460, 1001}, Case{460.5, 1001}, Case{461, 1002},
                              Case{631.5, 1002}, Case{632, 1001}, Case{632.5, 1001}, Case{40671, 1019},
                              Case{48747.5, 1001}, Case{48748, 1020}, Case{200000, 1020}}) {
        EXPECT_EQ(eventAt(fight.mean), fight.event) << fight.mean;
    }
    EXPECT_EQ(eventAt(300, 1007), 1007) << "a live match names its event";
    EXPECT_EQ(eventAt(300000, 4242), 1001) << "an event of no row";
}

TEST(ArenaRules, ARankWithoutItsRowTakesTheLastRowOfEachList) {
    const db::Arena& arena = testDatabase().pvpArena.at("arena01");
    struct Case {
        int rank;
        int gold;
        int diamonds;
        int items;
    };
    for (const Case& place : {Case{7, 500000, 500, 1000}, Case{150, 50000, 50, 300}, Case{3000, 1000, 5, 75}}) {
        const std::vector<Reward> rewards = rankRewardsOf(testDatabase(), arena, place.rank);
        ASSERT_EQ(rewards.size(), 3u) << place.rank;
        EXPECT_EQ(rewards[0], Reward::gold(place.gold));
        EXPECT_EQ(rewards[1], Reward::diamond(place.diamonds));
        EXPECT_EQ(rewards[2].count, place.items);
    }
    EXPECT_EQ(rankRewardOf({}, 1), nullptr);

    // A copy, so that the zero amounts do not reach the shared content.
    db::Arena noDiamonds = arena;
    for (db::RankReward& row : noDiamonds.rewardRanking2) row.amount = 0;
    EXPECT_EQ(rankRewardsOf(testDatabase(), noDiamonds, 7).size(), 2u) << "a reward of 0 is not paid";
    const std::vector<Reward> shown = rankRewardsOf(testDatabase(), noDiamonds, 7, true);
    ASSERT_EQ(shown.size(), 3u) << "but the rules show it";
    EXPECT_EQ(shown[1], Reward::diamond(0));
}

TEST(ArenaRules, AFightIsDatedByItsLargestWholeUnit) {
    // The rest is dropped, not rounded: a day and 61 seconds reads as one day. An age of 0 has no
    // unit and gives an empty text.
    EXPECT_EQ(fightAgo(86400 + 61), "(1天前)");
    EXPECT_EQ(fightAgo(2 * 3600), "(2小时前)");
    EXPECT_EQ(fightAgo(59 * 60 + 59), "(59分前)");
    EXPECT_EQ(fightAgo(59), "(59秒前)");
    EXPECT_EQ(fightAgo(0), "");
}

}  // namespace
}  // namespace ms
