// The parts of the director that need no battlefield: the wave estimates, the break-in clock and the preload lists.
#include <gtest/gtest.h>

#include "app/battle/stage/BreakIn.h"
#include "app/battle/stage/Timeline.h"
#include "app/battle/stage/WavePreload.h"
#include "app/battle/stage/WaveResources.h"
#include "app/db/BulletRows.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/db/StageScript.h"
#include "engine/base/Random.h"

namespace ms::battle {
namespace {

// One step of the break-in clock, thirty to the second. The tolerances below are given in frames,
// because a group can only come due on a step.
constexpr double kFrame = 1.0 / 30;

// The resource code repeats the monster's code unless a test overrides it, as the boss does. A
// speed of 0 stands for a monster that cannot walk.
db::Monster monster(const std::string& code, double speed, double stay = 0) {
    db::Monster row;
    row.code = code;
    row.resCode = code;
    row.speed = speed;
    row.time = stay;
    return row;
}

// An empty `path` gives the group no lane to walk. `rep` is a count and an interval: {4, 1.5}
// spawns four times with three gaps, so the last one comes 4.5 s after `time`.
db::MonsterGroup group(const std::string& code, double time, std::string path = {}, db::Repetition rep = {}) {
    db::MonsterGroup made;
    made.monster = code;
    made.time = time;
    made.pos = {{1300, 300}};
    made.rep = rep;
    made.route.path = std::move(path);
    return made;
}

db::Wave wave(std::vector<db::MonsterGroup> groups) {
    db::Wave made;
    made.monsterGroup = std::move(groups);
    return made;
}

// Each test gets its own fixture and so its own database, which lets a test put further rows
// without touching the others.
class WavePlanTest : public testing::Test {
protected:
    WavePlanTest() {
        db_.monsters.put("walker", monster("walker", 100));
        db_.monsters.put("stayer", monster("stayer", 100, 10));
        // The boss has no speed, and its resource code differs from its code, so that the timeline
        // shows which of the two it reports.
        db::Monster boss = monster("boss", 0);
        boss.type = db::MonsterType::boss;
        boss.resCode = "boss_res";
        db_.monsters.put("boss", boss);
        db::Monster ally = monster("ally", 50, 4);
        ally.campType = db::CampType::ally;
        db_.monsters.put("ally", ally);
        // At speed 100 the walker needs 300 / 100 = 3 s for this lane.
        db_.pathGroup.put("lane", db::PathGroup{.code = "lane", .length = 300});
    }

    Database db_;
};

// In the third wave the boss ends at 5 s, while the ally gives 4 s of stay + 2 + two gaps of 2 s =
// 10. The second wave is the walker's 1 + 3 = 4, since the group due at 50 s is unknown. Each
// start is the sum of the lengths before it: 0, 13, 13 + 4 = 17, 17 + 10 = 27, and 27 + 7 gives
// the total of 34.
TEST_F(WavePlanTest, EachWaveLastsAsLongAsItsLongestGroup) {
    const std::vector<db::Wave> script{
        // 300 / 100 + 2 + 3 × 1.5 = 9.5 against 10 + 2 + 1 = 13.
        wave({group("walker", 2, "lane", {4, 1.5}), group("stayer", 1)}),
        // An unknown monster ends the scan: the friendly group after it is not counted.
        wave({group("walker", 1, "lane"), group("nobody", 50), group("ally", 0)}),
        // A monster that cannot walk counts no walk; the ally counts once, whatever its repetitions.
        wave({group("boss", 5, "lane"), group("ally", 0, {}, {3, 2})}),
        // A path that names no group measures 0.
        wave({group("walker", 7, "lost")}),
    };
    const Timeline timeline = buildTimer(db_, script);
    ASSERT_EQ(timeline.waves.size(), 4u);
    const double lengths[] = {13, 4, 10, 7};
    const double starts[] = {0, 13, 17, 27};
    for (std::size_t index = 0; index < 4; ++index) {
        EXPECT_DOUBLE_EQ(timeline.waves[index].length, lengths[index]) << index;
        EXPECT_DOUBLE_EQ(timeline.waves[index].start, starts[index]) << index;
    }
    EXPECT_DOUBLE_EQ(timeline.totalTime, 34);
    // Only the third wave's ally is counted, as the one in the second wave stands behind the
    // unknown monster.
    EXPECT_EQ(timeline.friendlyFireNum, 1);
    // The boss's resource is empty until a wave brings a boss and then carries over to later
    // waves: the fourth has none of its own and still names it.
    EXPECT_EQ(timeline.waves[1].bossRes, "");
    EXPECT_EQ(timeline.waves[2].bossRes, "boss_res");
    EXPECT_EQ(timeline.waves[3].bossRes, "boss_res");
}

// `rate` is the chance of arming from 0 to 1, and `time` the seconds from arming to the warning.
// The times in `groups` count on the break-in's own clock, not from the start of the battle.
db::BreakIn breakIn(double rate, double time, std::vector<db::MonsterGroup> groups) {
    return {.code = "luanru", .rate = rate, .time = time, .waveKind = db::WaveKind::breakIn, .monsterGroup = groups};
}

TEST_F(WavePlanTest, ABreakInArmsByItsChance) {
    Random random(11);
    const db::BreakIn always = breakIn(1, 5, {group("walker", 0)});
    const db::BreakIn half = breakIn(0.5, 5, {group("walker", 0)});
    int armed = 0;
    for (int roll = 0; roll < 1000; ++roll) {
        // A new run for each roll keeps earlier arming out of the count. The certain row is armed
        // first on the same run, so the second call must answer for its own row alone.
        BreakInRun run;
        EXPECT_TRUE(run.arm(always, random));
        armed += run.arm(half, random) ? 1 : 0;
    }
    // A thousand even draws spread by about 16 around 500, so 60 is nearly four times that. The
    // fixed seed makes the count repeatable.
    EXPECT_NEAR(armed, 500, 60);
}

/// Runs frames until a group comes due; the seconds that took, or nothing within the limit.
std::optional<double> untilDue(BreakInRun& run, std::vector<const db::MonsterGroup*>* spawned = nullptr,
                               double limit = 30) {
    double seconds = 0;
    while (seconds < limit) {
        // The frame is counted before the run is asked, so a group that is already due still costs
        // one frame and the result is never 0.
        seconds += kFrame;
        run.runDelay(kFrame);
        // A call hands out at most one group, so groups that share a time come out on successive
        // frames.
        if (const db::MonsterGroup* due = run.due(kFrame)) {
            if (spawned) spawned->push_back(due);
            return seconds;
        }
    }
    return std::nullopt;
}

TEST_F(WavePlanTest, ABreakInWaitsForItsWarningAndThenKeepsItsOwnClock) {
    Random random(3);
    // The run hands out pointers into this row's groups, so the row has to outlive the run.
    const db::BreakIn row = breakIn(1, 5, {group("walker", 4), group("stayer", 4), group("walker", 6, {}, {2, 1})});
    BreakInRun run;
    ASSERT_TRUE(run.arm(row, random));
    std::vector<const db::MonsterGroup*> spawned;
    // The warning after more than 5 s, the first group 4 s later.
    EXPECT_NEAR(untilDue(run, &spawned).value(), 9, 2 * kFrame);
    EXPECT_TRUE(run.running());
    // Due at the same time, the second comes a frame later; the third at 6 and 7 s of the break-in's clock.
    EXPECT_NEAR(untilDue(run, &spawned).value(), kFrame, 1e-9);
    // The clock stands at about 4 s here, so the third group's first spawn at 6 s is 2 s away and
    // its repetition at 7 s one more.
    EXPECT_NEAR(untilDue(run, &spawned).value(), 2, 2 * kFrame);
    EXPECT_NEAR(untilDue(run, &spawned).value(), 1, 2 * kFrame);
    EXPECT_FALSE(untilDue(run, &spawned, 5)) << "every group is done";
    // Three groups make four spawns, because the last one repeats once.
    ASSERT_EQ(spawned.size(), 4u);
    // Addresses are compared, not contents: what comes due is the row's own group and no copy of
    // it.
    EXPECT_EQ(spawned[0], &row.monsterGroup[0]);
    EXPECT_EQ(spawned[1], &row.monsterGroup[1]);
}

TEST_F(WavePlanTest, ASecondBreakInReplacesTheFirstsGroupsAndSpawnsBeforeItsOwnWarning) {
    Random random(5);
    // The group at 20 s is there to be lost: it would still come due if the second arming merely
    // added its groups.
    const db::BreakIn first = breakIn(1, 1, {group("walker", 0), group("walker", 20)});
    const db::BreakIn second = breakIn(1, 3, {group("stayer", 2)});
    BreakInRun run;
    ASSERT_TRUE(run.arm(first, random));
    // Runs past the first warning and up to the first group, so that a break-in is under way when
    // the second one arms.
    untilDue(run);
    ASSERT_TRUE(run.arm(second, random));
    EXPECT_TRUE(run.running()) << "once begun, break-ins stay under way";
    std::vector<const db::MonsterGroup*> spawned;
    // The group is due at 2 s and the warning only at 3 s. As a break-in is already running, the
    // group does not wait for the warning.
    EXPECT_NEAR(untilDue(run, &spawned).value(), 2, 2 * kFrame) << "on its clock, restarted at its arming";
    EXPECT_EQ(spawned.front(), &second.monsterGroup[0]);
    EXPECT_TRUE(run.armed()) << "its warning is still to come";
    // The limit of 25 s reaches beyond the dropped group's 20 s and also beyond the second
    // warning, after which the run is no longer armed.
    EXPECT_FALSE(untilDue(run, nullptr, 25)) << "the first one's last group was dropped";
    EXPECT_FALSE(run.armed());
}

TEST_F(WavePlanTest, MergingKeepsWhatIsLoadedAndReleasesWhatIsNotWanted) {
    const std::vector<std::string> previous{"a", "b", "c"};
    std::vector<std::string> next{"b", "d", "b"};
    std::vector<std::string> released;
    // `next` is changed in place. The loaded "b" cancels the first "b" of `next` and leaves the
    // second, while "a" and "c" find no match and go to `released`.
    WavePreload::preLoadMerge(previous, next, released);
    EXPECT_EQ(next, (std::vector<std::string>{"d", "b"}));
    EXPECT_EQ(released, (std::vector<std::string>{"a", "c"}));
}

TEST_F(WavePlanTest, AWavesResourcesFollowWhatItsMonstersCallAndFire) {
    db::Monster gunner = monster("gunner", 80);
    gunner.flySound = "fly.wav";
    gunner.bullet = "gunner";  // a monster that names itself is walked once
    gunner.attackModule.shoot.push_back({.shot = db::ShootAttack::Shot{.bullet = "shell"}});
    // The called monster has no group of its own in the wave, so it is reached only through this
    // attack and the guide group.
    gunner.attackModule.shoot.push_back({.call = db::ShootAttack::Call{.call = "stayer"}});
    db_.monsters.put("gunner", gunner);
    db_.monsterRes.put("gunner", db::MonsterRes{.code = "gunner", .res = "monster/gunner.xml"});
    // A .png resource is no skeleton, so the stayer adds nothing to the expected sets, whereas the
    // .xml ones appear without their extension.
    db_.monsterRes.put("stayer", db::MonsterRes{.code = "stayer", .res = "monster/stayer.png"});
    db::BulletRow shell{.code = "shell", .res = "shell_res", .hitSound = "hit.wav"};
    shell.special.effect = "sparks.plist";
    db_.bullets.put("shell", shell);
    db_.bulletRes.put("shell_res", db::BulletRes{.code = "shell_res", .res = "shell.xml"});

    // The gunner comes twice and is listed once, and the unknown monster adds nothing.
    db::Wave planned = wave({group("gunner", 0), group("gunner", 3), group("nobody", 1)});
    planned.guideGroup.push_back({.timeBegin = 1, .monster = "stayer"});
    planned.hasGuideGroup = true;
    ResourceSets sets;
    loadTimelineItemRes(db_, planned, sets);
    EXPECT_EQ(sets.skeletons, (std::set<std::string>{"actor/monster/gunner", "actor/bullet/shell",
                                                     "data/stage/guidelineWarning", "data/stage/guideline"}));
    EXPECT_EQ(sets.sounds, (std::set<std::string>{"music/sound/fight/fly.wav", "music/sound/fight/hit.wav"}));
    EXPECT_EQ(sets.particles, (std::set<std::string>{"actor/bullet/sparks.plist"}));
}

TEST_F(WavePlanTest, AnEmptyGuideGroupStillBringsTheWarningArtAndNoGroupNone) {
    db::Wave named = wave({});
    // The flag decides, not the list: with no guide entries at all the warning art is still
    // wanted.
    named.hasGuideGroup = true;
    ResourceSets warned;
    loadTimelineItemRes(db_, named, warned);
    EXPECT_EQ(warned.skeletons, (std::set<std::string>{"data/stage/guidelineWarning", "data/stage/guideline"}));

    ResourceSets plain;
    loadTimelineItemRes(db_, wave({}), plain);
    EXPECT_TRUE(plain.skeletons.empty());
}

}  // namespace
}  // namespace ms::battle
