/*
 * Drives TestStarRules with hand-made StarCounters, frame by frame, and checks the indexes that
 * update reports as newly met against what met, count, progress and secondsLeft say afterwards. A
 * rules object keeps its state between calls, so the steps within a test build on each other and
 * cannot be reordered. Counters are plain input: a test edits them between runs to stage a new
 * wave, a loss or a reset.
 */
#include <gmock/gmock.h>

#include "app/scenes/devtools/TestStarRules.h"

namespace ms {
namespace {

using namespace db::star;

constexpr double kFrame = 1.0 / 30;

/// Runs frames of `dt` until `seconds` have passed; returns every star met on the way.
std::vector<int> run(TestStarRules& rules, double seconds, const StarCounters& counters, double dt = kFrame) {
    std::vector<int> met;
    // The small tolerance absorbs the rounding error of repeatedly adding dt, which could
    // otherwise let in one extra frame. A span of 2 * kFrame gives exactly two updates; a span
    // that is no multiple of dt is rounded up to a whole frame.
    for (double t = 0; t < seconds - 1e-9; t += dt) {
        const std::vector<int> now = rules.update(dt, counters);
        met.insert(met.end(), now.begin(), now.end());
    }
    return met;
}

TEST(TestStarRulesTest, APlainSurviveStarCountsOnlyOnAStageWithATimeLimit) {
    const StarCounters alive{.shipHp = 100};
    TestStarRules plain({Pass{}, Pass{}, DefeatBoss{}}, {0, 0, 0});
    run(plain, 10, alive);
    EXPECT_FALSE(plain.met(0));
    EXPECT_EQ(plain.count(), 0);

    // Its waves never come: the limit never runs, yet the survive stars count at the win.
    TestStarRules timed({Pass{}, DefeatBoss{}, ClearInTime{5, 6, 60}}, {0, 0, 0});
    run(timed, 10, alive);
    EXPECT_FALSE(timed.met(0));
    EXPECT_EQ(timed.count(), 1);
}

TEST(TestStarRulesTest, ASurvivalStarIsMetOnceItsLastSecondHasBegun) {
    TestStarRules rules({Survive{60}, DefeatBoss{}, DefeatBoss{}}, {100, 0, 0});
    EXPECT_EQ(rules.progress(0), 0) << "it counts up from nothing whatever the text says";
    EXPECT_THAT(run(rules, 59, {}, 0.5), testing::IsEmpty());
    // Two frames run here, yet index 0 appears once: a star is reported on the frame that meets it
    // and not again.
    EXPECT_THAT(run(rules, 1, {}, 0.5), testing::ElementsAre(0)) << "59.5 s rounds up to the full minute";
    EXPECT_TRUE(rules.met(0));
}

TEST(TestStarRulesTest, CountersMeetTheirStarsAndTheGuardsAreJudgedAnewEachFrame) {
    TestStarRules rules({ElementKills{7, 10}, GeneralKills{3, 2}, ProtectFriends{2}}, {0, 0, 100});
    StarCounters counters{.containerKill = {{7, 9}}, .generalsKill = {{3, 1}}};
    run(rules, 1, counters);
    EXPECT_FALSE(rules.met(0));
    // 9 kills of the 10 wanted, as a percentage.
    EXPECT_DOUBLE_EQ(rules.progress(0), 90);
    EXPECT_TRUE(rules.met(2)) << "no friendly unit lost yet";

    counters.containerKill[7] = 10;
    counters.generalsKill[3] = 2;
    counters.playKilled = 2;
    EXPECT_THAT(run(rules, 2 * kFrame, counters), testing::ElementsAre(0, 1));
    EXPECT_FALSE(rules.met(2)) << "both friendly units are lost";

    // A met counter star stays met when the count falls, as after a revive that lost its counters.
    counters.containerKill.clear();
    run(rules, 1, counters);
    EXPECT_TRUE(rules.met(0));
    // Stars 0 and 1 count; the guard at index 2 dropped out when playKilled reached its 2.
    EXPECT_EQ(rules.count(), 2);
}

TEST(TestStarRulesTest, ACounterStarOfARebuiltBattlefieldKeepsItsProgressButGainsNoMore) {
    TestStarRules rules({ElementKills{7, 10}, GeneralKills{3, 4}, Pass{}}, {0, 0, 0});
    StarCounters counters{.containerKill = {{7, 6}}, .generalsKill = {{3, 2}}};
    run(rules, 1, counters);
    counters.containerKill.clear();
    counters.generalsKill.clear();
    run(rules, 1, counters);
    EXPECT_DOUBLE_EQ(rules.progress(0), 60);
    EXPECT_DOUBLE_EQ(rules.progress(1), 50);
    EXPECT_FALSE(rules.met(0));
}

TEST(TestStarRulesTest, TheTimeLimitRunsOverItsWavesOnlyAndOneStarOutlastingItIsNotEnough) {
    TestStarRules rules({Pass{}, ProtectFriends{3}, ClearInTime{2, 3, 5}}, {0, 100, 100});
    StarCounters counters{.wave = 1, .shipHp = 100};
    run(rules, 3, counters);
    EXPECT_DOUBLE_EQ(*rules.secondsLeft(), 5) << "wave 1 is outside the limit";

    counters.wave = 2;
    rules.update(1, counters);
    EXPECT_DOUBLE_EQ(*rules.secondsLeft(), 5) << "the frame of a wave change counts the wave that ended";
    // Five frames of 0.5 s take the limit from 5 to 2.5, which rounds up to 3 of 5 seconds, hence
    // the 60 below.
    run(rules, 2.5, counters, 0.5);
    EXPECT_NEAR(*rules.secondsLeft(), 2.5, 1e-9);
    EXPECT_NEAR(rules.progress(2), 60, 1e-9) << "the seconds left rounded up";

    // Past its last wave with the ship alive the survive star is met; alone it does not meet the limit.
    counters.wave = 4;
    EXPECT_THAT(rules.update(kFrame, counters), testing::ElementsAre(0));
    EXPECT_FALSE(rules.met(2));
    // The second counted star is the guard at index 1, as no friend was lost.
    EXPECT_EQ(rules.count(), 2);
}

TEST(TestStarRulesTest, TwoStarsThatOutlastTheLimitMeetItToo) {
    TestStarRules rules({Pass{}, Pass{}, ClearInTime{1, 3, 1}}, {0, 0, 100});
    // The wave stays inside 1 to 3, so the 1 s running out ends the limit here, not a wave change.
    // The limit's own star comes last because it depends on the other two.
    EXPECT_THAT(run(rules, 1.2, StarCounters{.wave = 1, .shipHp = 100}), testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(rules.count(), 3);

    // Same rules and time as above; only shipHp differs, so it alone decides the outcome.
    TestStarRules fallen({Pass{}, Pass{}, ClearInTime{1, 3, 1}}, {0, 0, 100});
    run(fallen, 1.2, StarCounters{.wave = 1, .shipHp = 0});
    EXPECT_FALSE(fallen.met(0)) << "a fallen ship survives nothing";
}

}  // namespace
}  // namespace ms
