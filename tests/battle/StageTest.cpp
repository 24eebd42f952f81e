// The wave director: spawning on the wave clock, the ends of waves and battles, and what it tells its host.
#include "app/battle/stage/Stage.h"

#include "app/battle/monster/Monster.h"
#include "app/battle/stage/BattleRun.h"
#include "app/battle/stage/PvpStage.h"
#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/user/User.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SkeletonData.h"
#include "engine/scene/Touch.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace ms::battle {
namespace {

// The id that play() gives its row and stage() opens. Star records stored under it decide whether
// the stage counts as starred.
constexpr int kStageId = 77000001;
// The spawn point of every monster that group() describes, unless a test replaces pos.
constexpr Vec2 kOnField{700, 300};

// Describes monsters due at the given second of the wave clock. The repetition is a number of
// times and the seconds between them, so {4, 1.5} at 2 s means 2, 3.5, 5 and 6.5 s. Each point
// makes a monster of its own, and all points share one spot.
db::MonsterGroup group(const std::string& code, double time, db::Repetition rep = {}, int points = 1) {
    db::MonsterGroup made;
    made.monster = code;
    made.time = time;
    made.rep = rep;
    made.pos.assign(static_cast<std::size_t>(points), kOnField);
    made.no = 1;
    return made;
}

// A wave that by default waits for the field to be cleared. The time matters for a timed wave,
// where it is the seconds until the next wave is asked for.
db::Wave wave(std::vector<db::MonsterGroup> groups, db::Activation activation = db::Activation::cleared,
              double time = 0) {
    db::Wave made;
    made.monsterGroup = std::move(groups);
    made.activation = activation;
    made.time = time;
    return made;
}

/// Monsters that stand where they spawn and never attack, so that only the director decides what happens.
db::Monster dummy(const std::string& code, std::optional<db::MonsterType> type = std::nullopt) {
    // Only the code, the 10 hit points and the type are set. Speed, weapons and leaving time keep
    // their defaults; a test that needs one of them changes the row before it is put into the
    // table.
    db::Monster row;
    row.code = code;
    row.hp = 10;
    row.type = type;
    return row;
}

// Runs one stage by hand on a private copy of the content. A test first writes its script and
// rows, then calls frames() or seconds(), which create the stage on first use. From there on it
// removes monsters through removeAll() and reads the counters of the stage and the host.
class StageTest : public EngineTest {
protected:
    StageTest() {
        db_.monsters.put("dummy", dummy("dummy"));
        db_.monsters.put("boss", dummy("boss", db::MonsterType::boss));
    }

    // A missing picture or skeleton reaches the trap, and fails the test.
    void TearDown() override { EXPECT_THAT(engine_.errors(), testing::IsEmpty()); }

    // Replaces the script and the stage row under fixed names. Tests call it before the first
    // stage(), as the stage is opened by the id stored here.
    void play(std::vector<db::Wave> script) {
        db_.scripts.put("TestWorld", std::move(script));
        db::Stage row;
        row.code = "test_stage";
        row.id = kStageId;
        row.worldcode = "TestWorld";
        db_.taskInfo.put(row.code, row);
    }

    // Created on first use, so that changes to db_ and user_ made earlier in the test are in place
    // when the stage is built. The scene owns the stage; stage_ only points at it and must be set
    // to null after a remove(), or the next call would return a dead object.
    Stage& stage() {
        if (!stage_) {
            stage_ = &scene_.add<Stage>(BattleContext{db_, user_, random_}, kStageId);
            stage_->scene = &host_;
            host_.stage = stage_;
        }
        return *stage_;
    }

    /// Runs frames of the director and the engine together; returns the frames run.
    void frames(int count) {
        // The director goes first and the engine second, once each per frame. The tests count on
        // this pairing when they turn seconds into frame numbers.
        for (int frame = 0; frame < count; ++frame) {
            stage().update(kStepSeconds);
            engine_.step();
            ++frame_;
        }
    }
    // Rounds to the nearest frame: 0.5 s gives 15 frames at 30 a second.
    void seconds(double time) { frames(static_cast<int>(std::lround(time / kStepSeconds))); }

    /// Frames until a monster spawns; the frame number, counted from the first of the test.
    std::vector<int> spawnFrames(int limit) {
        // The result holds one entry per monster, so two monsters in the same frame would give the
        // same number twice. Those spawned before the call are left out, because counting starts
        // from the present total.
        std::vector<int> spawned;
        int seen = stage().waves().monster_count;
        for (int frame = 0; frame < limit; ++frame) {
            frames(1);
            for (; seen < stage().waves().monster_count; ++seen) spawned.push_back(frame_);
        }
        return spawned;
    }

    // Only marks the monsters; they leave the field when the stage next updates, so a test has to
    // run frames before it checks. Friendly units stand in another layer and are not touched.
    void removeAll() {
        for (const Handle<Actor>& monster : stage().layer(Layer::monster))
            if (monster) monster->death = Death::removed;
    }

    // A copy, not a reference, so that rows changed by one test do not reach the others.
    Database db_ = testDatabase();
    User user_;
    Random random_{7};
    RecordingHost host_{scene_};
    Stage* stage_ = nullptr;
    int frame_ = 0;
};

// The wave starts in the first frame and its clock runs from the second, hence the extra 1. For 2
// s this is 60 + 1 = 61. The small subtraction keeps a quotient that comes out a hair above a
// whole number from being rounded up to one frame more.
int frameAt(double seconds) {
    return static_cast<int>(std::ceil(seconds / kStepSeconds - 1e-9)) + 1;
}

TEST_F(StageTest, GroupsSpawnOnTheWaveClockOneGroupAFrame) {
    // The groups are listed out of time order. The two due at 0 bring four monsters, one in each
    // of frames 2 to 5, and the group due at 2 s repeats at 3.5, 5 and 6.5 s.
    play({wave({group("dummy", 2, {4, 1.5}), group("dummy", 0), group("dummy", 0, {3, 0})})});
    // Wave 1 starts in the first frame, and its clock runs from the next.
    const std::vector<int> spawned = spawnFrames(frameAt(8));
    const std::vector<int> expected{2, 3, 4, 5, frameAt(2), frameAt(3.5), frameAt(5), frameAt(6.5)};
    ASSERT_EQ(spawned.size(), expected.size());
    // The first four must match exactly, since they depend on the queue alone. The others may be a
    // frame off, because the clock adds up rounded steps.
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_NEAR(spawned[index], expected[index], index < 4 ? 0 : 1) << index;
    EXPECT_EQ(stage().targetCount(), 8);
}

TEST_F(StageTest, TheSpeedFactorRunsTheWaveClockAndNotTheTimeSinceTheWaveBegan) {
    play({wave({group("dummy", 0), group("dummy", 4)}, db::Activation::timed, 30)});
    // The clock runs twice as fast, so the group of 4 s is due after 2 s of play. The time since
    // the wave began ignores the factor and still reads 3 after 3 seconds.
    stage().setSpeed(2);
    const std::vector<int> spawned = spawnFrames(frameAt(3));
    ASSERT_EQ(spawned.size(), 2u) << "the group of 4 s comes after 2 s";
    EXPECT_NEAR(spawned[1], frameAt(2), 1);
    EXPECT_NEAR(stage().player().appearTime(), 3, kStepSeconds * 2);
}

TEST_F(StageTest, AClearingWaveWaitsForTheFieldAndTheLastOneWins) {
    // A group whose monster has no row is passed over.
    play({wave({group("dummy", 0, {}, 3), group("nobody", 0)}), wave({group("dummy", 0)})});
    // Long enough to show that a clearing wave does not move on by time while its monsters stand.
    seconds(30);
    EXPECT_EQ(stage().waves().currIndex, 1);
    EXPECT_EQ(stage().targetCount(), 3);
    removeAll();
    seconds(1);
    EXPECT_EQ(stage().waves().currIndex, 2);
    EXPECT_FALSE(stage().outcome().clear);
    removeAll();
    seconds(1);
    EXPECT_EQ(stage().outcome().clear, 1);
    // Three points, one for the code without a row and one in the second wave make 5, though only
    // four monsters ever stood.
    EXPECT_EQ(stage().waves().monster_count, 5) << "every spawn point counts, also the one that made nothing";
}

TEST_F(StageTest, TheShortCampaignScriptsSpawnFrameByFrameAndEndWithTheirLastMonster) {
    // World81: three groups due together at 2 s.
    play(db_.script("World81"));
    const std::vector<int> spawned = spawnFrames(frameAt(3));
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_NEAR(spawned[0], frameAt(2), 1);
    EXPECT_EQ(spawned[1], spawned[0] + 1);
    EXPECT_EQ(spawned[2], spawned[0] + 2);
    EXPECT_FALSE(stage().outcome().clear);
    removeAll();
    // The win needs no further wait: two frames are enough for the removals to take effect and the
    // director to notice the empty field.
    frames(2);
    EXPECT_EQ(stage().outcome().clear, 1);

    // World91: one wave, as long as its one monster's stay after its time.
    const db::StageScript& world91 = db_.script("World91");
    const db::MonsterGroup& only = world91.at(0).monsterGroup.at(0);
    const db::Monster& zhebi = db_.monsters.at(only.monster);
    // It never leaves by time, so it stays as long as its path takes.
    ASSERT_EQ(zhebi.time, 0);
    // Path length over speed gives the seconds the monster is under way, for instance 1000 / 50 =
    // 20. The timeline has to add the group's own start time to this.
    const double stay = db_.pathGroup.at(only.route.path).length / zhebi.speed;
    const Timeline timeline = buildTimer(db_, world91);
    ASSERT_EQ(timeline.waves.size(), 1u);
    EXPECT_DOUBLE_EQ(timeline.waves[0].length, stay + 1.03162440350685);
}

TEST_F(StageTest, ATimedWaveMovesOnWithMonstersLeftButNotBeforeItsGroupsHaveSpawned) {
    play({wave({group("dummy", 0)}, db::Activation::timed, 20), wave({group("dummy", 12)}, db::Activation::timed, 10),
          wave({group("dummy", 0)})});
    // Wave 1 lasts 20 s, so it is still current at 19.9 s and over at 20.1 s. Wave 2 would be done
    // after 10 s, but its group is due at 12 s and holds it until then. No monster is removed, so
    // three stand at the end.
    seconds(19.9);
    EXPECT_EQ(stage().waves().currIndex, 1);
    seconds(0.2);
    EXPECT_EQ(stage().waves().currIndex, 2);
    seconds(11.8);
    EXPECT_EQ(stage().waves().currIndex, 2) << "its group is due at 12 s";
    seconds(0.3);
    EXPECT_EQ(stage().waves().currIndex, 3);
    EXPECT_EQ(stage().targetCount(), 3);
}

TEST_F(StageTest, ATimedLastWaveAsksForANextWaveInEveryFrameUntilTheFieldIsClear) {
    play({wave({group("dummy", 0)}, db::Activation::timed, 1)});
    seconds(3);
    // The wave's second is up early in the run, so about two seconds of frames have each asked for
    // a wave that does not exist. The bound of 30 is loose on purpose; the exact step is checked
    // over the next frame.
    const int asked = stage().nextTimeCounts();
    EXPECT_GT(asked, 30);
    frames(1);
    EXPECT_EQ(stage().nextTimeCounts(), asked + 1);
    // Every request also raises the time index and calls the host, even though no wave follows.
    // That is why these counts keep pace while currIndex stays at 1.
    EXPECT_EQ(stage().waves().timeIndex, asked + 1);
    EXPECT_EQ(host_.newbieShows, asked + 1);
    EXPECT_EQ(host_.timelineUpdates, asked + 1);
    EXPECT_EQ(stage().waves().currIndex, 1);
    EXPECT_FALSE(stage().outcome().clear) << "a monster is still on the field";
    removeAll();
    frames(2);
    EXPECT_EQ(stage().outcome().clear, 1);
    // Two frames ran after the removal but only one more request was made, which brings asked + 1
    // to asked + 2.
    EXPECT_EQ(stage().nextTimeCounts(), asked + 2) << "the director stops once the battle is won";
}

TEST_F(StageTest, FriendlyUnitsStillStandingDoNotHoldBackTheWinOfTheLastWave) {
    db::Monster ally = dummy("ally");
    ally.campType = db::CampType::ally;
    db_.monsters.put(ally.code, ally);
    // This monster stands away from the two allies, and it is the only one that counts as a
    // target.
    db::MonsterGroup apart = group("dummy", 0);
    apart.pos = {{300, 600}};
    play({wave({group("ally", 0, {}, 2), apart})});
    seconds(1);
    ASSERT_EQ(stage().layer(Layer::summonbullet).size(), 2u);
    EXPECT_EQ(stage().targetCount(), 1);
    removeAll();
    frames(2);
    EXPECT_EQ(stage().outcome().clear, 1);
    // The allies are in a layer that removeAll() does not touch, so the stage was won with both
    // still standing.
    EXPECT_EQ(stage().layer(Layer::summonbullet).size(), 2u);
}

TEST_F(StageTest, AWaveWithoutAPickupCodeGivesNoMonsterAPickupWhicheverGroupCarries) {
    play({wave({group("dummy", 0), group("dummy", 0), group("dummy", 0)})});
    seconds(1);
    ASSERT_EQ(stage().targetCount(), 3);
    int carriers = 0;
    // The flag says which group was drawn to carry, while pickup() says whether a pickup was made.
    // Without a code in the wave the first can be set and the second stays null.
    for (const Handle<Actor>& handle : stage().layer(Layer::monster)) {
        const auto& monster = dynamic_cast<const Monster&>(*handle);
        carriers += monster.spawnPickup().showSkill ? 1 : 0;
        EXPECT_EQ(monster.pickup(), nullptr);
    }
    EXPECT_EQ(carriers, 1) << "one group is drawn to carry all the same";
}

TEST_F(StageTest, AnEmptyScriptIsWonInTheFirstFrame) {
    play({});
    frames(1);
    EXPECT_EQ(stage().outcome().clear, 1);
}

TEST_F(StageTest, AMonsterMadeLaterByAnotherCarriesTheLatestGroupsPickupAndNotItsMakers) {
    db::Monster maker = dummy("maker");
    // The maker calls its companion about 3 s after it appears, later than the plain group at 1 s.
    // After 4 s all three monsters are on the field.
    maker.groupModule.push_back({.moduleCode = "dummy", .class_ = 1, .timeConditions = 3});
    db_.monsters.put(maker.code, maker);
    db::Wave carrying = wave({group("maker", 0), group("dummy", 1)});
    carrying.propCode = "skill003";
    play({carrying});
    seconds(4);
    const Monster* parent = nullptr;
    const Monster* child = nullptr;
    const Monster* loner = nullptr;
    for (const Handle<Actor>& handle : stage().layer(Layer::monster)) {
        const auto* monster = dynamic_cast<const Monster*>(handle.get());
        if (!monster) continue;
        (monster->rowCode() == "maker" ? parent : monster->matrix() ? child : loner) = monster;
    }
    ASSERT_TRUE(parent && child && loner);
    // One group of the two carries the wave's pickup; the companion came after the other group had spawned.
    EXPECT_NE(parent->spawnPickup().showSkill, loner->spawnPickup().showSkill);
    // The companion agrees with the loner, whose group spawned last, and so differs from its own
    // maker whichever group was drawn.
    EXPECT_EQ(child->spawnPickup().showSkill, loner->spawnPickup().showSkill);
    EXPECT_EQ(child->spawnPickup().propCode, loner->spawnPickup().propCode);
}

TEST_F(StageTest, AfterABossHasFallenTheDirectorNeitherSpawnsNorWins) {
    play({wave({group("dummy", 0), group("dummy", 5)})});
    seconds(1);
    // The group at 5 s is still waiting at this point. Ten seconds later it has not come, and the
    // empty field has not been taken for a win either.
    stage().bossDied();
    removeAll();
    seconds(10);
    EXPECT_EQ(stage().waves().monster_count, 1);
    EXPECT_FALSE(stage().outcome().clear);
}

TEST_F(StageTest, AfterABossHasFallenInATimedWaveTheFetchedWaveStillStartsButSpawnsNothing) {
    play({wave({group("dummy", 0)}, db::Activation::timed, 1), wave({group("dummy", 0)})});
    // The boss falls halfway through the first wave's single second. The switch to wave 2 still
    // happens on time, but its group adds nothing to the count.
    seconds(0.5);
    stage().bossDied();
    seconds(1);
    EXPECT_EQ(stage().waves().currIndex, 2);
    EXPECT_EQ(stage().waves().monster_count, 1);
    EXPECT_FALSE(stage().outcome().clear);
}

TEST_F(StageTest, NewMonstersAreIntroducedOnlyOnAStageWithoutAStar) {
    db::Wave first = wave({group("dummy", 0)});
    first.monsterHitCode = {3};
    db::Wave second = first;
    second.monsterHitCode = {5, 6};
    play({first, second});
    // A code whose own place holds another card waits for the last card of that code.
    db_.introduceNew = {{.code = 1},
                        {.code = 2},
                        {.code = 4},
                        {.code = 3, .delay = 9},
                        {.code = 3, .delay = 2},
                        {.code = 5, .delay = 1}};
    // Code 3 finds a card of code 4 in its own place, so the last card of code 3 applies, with 2 s
    // and not 9. Nothing is shown at 1.9 s and the first check comes by 2.1 s. In the second wave
    // code 5 goes by its card of 1 s.
    seconds(1.9);
    EXPECT_EQ(host_.newMonsterChecks, 0);
    seconds(0.2);
    EXPECT_EQ(host_.newMonsterChecks, 1);
    removeAll();
    seconds(1.5);
    EXPECT_EQ(stage().monsterHitCode(), (std::vector<std::vector<int>>{{3}, {5, 6}}));
    EXPECT_EQ(host_.newMonsterChecks, 2);

    // A starred record of `task` silences the cards; one of the elite records does not.
    for (const bool inTask : {true, false}) {
        // The same starred record is put into one table and then the other, so the only difference
        // between the rounds is where it is stored.
        user_.task.clear();
        user_.eliteTask.clear();
        (inTask ? user_.task : user_.eliteTask)[kStageId] = StageRecord{.id = kStageId, .star = {true, false, false}};
        // The old stage has to go and its pointer be cleared, so that seconds() builds a new one
        // that sees the changed record.
        stage_->remove();
        stage_ = nullptr;
        seconds(3);
        EXPECT_EQ(stage().monsterHitCode().empty(), inTask) << inTask;
    }
}

TEST_F(StageTest, KillCountersCountOnlyWhatAStarConditionRegistered) {
    play({wave({group("dummy", 0)})});
    // Only code 3 is registered. The kill of code 4 and the container kill must not create entries
    // of their own.
    stage().watchGeneralKills(3);
    stage().killCount(3);
    stage().killCount(4);
    stage().containerKillCount(7);
    EXPECT_EQ(stage().generalsKill().at(3).count, 1);
    EXPECT_FALSE(stage().generalsKill().contains(4));
    EXPECT_TRUE(stage().containerKill().empty());
}

TEST_F(StageTest, AGuideLineHoldsItsWaveFromItsLineToItsMissile) {
    db::Wave lined = wave({group("dummy", 0)});
    lined.guideGroup.push_back({.timeBegin = 5, .pos = {640, 400}, .monster = "dummy"});
    play({lined, wave({group("dummy", 0)}), wave({group("dummy", 0)})});
    // At 5.1 s the warning has begun and at 6.1 s the line itself plays. Only the line counts as
    // pending, so only from then on does it hold the wave.
    seconds(5.1);
    EXPECT_EQ(stage().pendingLines(), 0) << "a warning holds nothing";
    seconds(1);
    EXPECT_EQ(stage().pendingLines(), 1);
    // The wave's monsters fall while the line plays: the wave still waits.
    removeAll();
    seconds(0.5);
    EXPECT_EQ(stage().waves().currIndex, 1);
    seconds(10);
    EXPECT_EQ(stage().pendingLines(), 0);
    // The missile comes after the line has ended and flies at the height of the line's position.
    // It is a target like any other, so the wave goes on waiting until it is removed too.
    ASSERT_EQ(stage().targetCount(), 1) << "the missile";
    EXPECT_DOUBLE_EQ(stage().layer(Layer::monster).front()->y(), 400);
    EXPECT_EQ(stage().waves().currIndex, 1);
    removeAll();
    seconds(1);
    EXPECT_EQ(stage().waves().currIndex, 2);
}

TEST_F(StageTest, AWaveClearedDuringAGuideLinesWarningMovesOnAndTheMissileStillComes) {
    db::Wave lined = wave({group("dummy", 0)});
    lined.guideGroup.push_back({.timeBegin = 5, .pos = {640, 400}, .monster = "dummy"});
    play({lined, wave({group("dummy", 0)}), wave({group("dummy", 0)})});
    seconds(5.1);
    // The field is emptied while only the warning shows, so nothing holds the wave back. The guide
    // line runs on regardless and its missile lands in wave 2.
    removeAll();
    seconds(0.5);
    EXPECT_EQ(stage().waves().currIndex, 2);
    seconds(10);
    EXPECT_EQ(stage().targetCount(), 2) << "wave 2's monster and the missile";
}

TEST_F(StageTest, ABreakInSpawnsOnItsOwnClockAndHoldsNoWaveBack) {
    // The rate of 1 makes the break-in certain. Its own time of 5 s and the group's 4 s add up to
    // 9 s, and the test runs for 10 s in all.
    db_.breakInto.put("in", {.code = "in", .rate = 1, .time = 5, .monsterGroup = {group("dummy", 4)}});
    db::Wave first = wave({group("dummy", 0)});
    first.breakInto = "in";
    // The last wave's group is due only at 30 s, so the single target found at the end can be
    // nothing but the intruder.
    play({first, wave({group("dummy", 0)}), wave({group("dummy", 30)})});
    seconds(1);
    removeAll();
    seconds(1);
    EXPECT_EQ(stage().waves().currIndex, 2) << "the armed break-in does not hold wave 1";
    removeAll();
    seconds(8);
    ASSERT_EQ(stage().targetCount(), 1);
    auto* intruder = dynamic_cast<Monster*>(stage().layer(Layer::monster).front().get());
    ASSERT_NE(intruder, nullptr);
    EXPECT_TRUE(intruder->isBarkInto);
    EXPECT_EQ(stage().waves().monster_count, 2) << "break-in monsters are not counted";
}

TEST_F(StageTest, TheRushCountdownDrainsInWholeSeconds) {
    play({wave({group("dummy", 0)})});
    // 900 units over 10 seconds make 90 for each second, and the display drops by that much at a
    // time.
    const db::Sparta rush{.code = "spart", .acceptCond = 900, .map = "map03", .taskTime = 10};
    stage().openRush(&rush);
    frames(1);
    stage().startRush();
    // Read in the middle of each second.
    std::vector<double> shown;
    for (int second = 0; second < 10; ++second) {
        // Half a second before the reading and half after it keep each reading away from the
        // moment the value changes, where a frame more or less would give another number.
        frames(15);
        shown.push_back(*host_.rushShown);
        frames(15);
    }
    EXPECT_EQ(shown, (std::vector<double>{900, 810, 720, 630, 540, 450, 360, 270, 180, 90}));
    // The tenth second is over, but rounding in the clock may put the end one frame later, which
    // the loop allows for.
    int more = 0;
    while (host_.rushEnds == 0 && more < 60) frames(1), ++more;
    EXPECT_LE(more, 1) << "it ends as the tenth second is full";
    EXPECT_EQ(stage().rush().isPatternType, 0);
}

TEST_F(StageTest, TheRushBeginsOnItsRowsSceneryAndItsEndSpendsTheEnergyAndBringsThePlainSceneryBack) {
    play({wave({group("dummy", 0)})});
    const db::Sparta rush{.code = "spart", .acceptCond = 900, .map = "map03", .taskTime = 10};
    stage().openRush(&rush);
    // Twice 600 would be 1200; the row's acceptCond of 900 is the ceiling.
    stage().addRushEnergy(600);
    stage().addRushEnergy(600);
    EXPECT_DOUBLE_EQ(stage().rush().energy, 900) << "no more than the row asks for";
    // Time passes before the start, so the zero read below shows that the clock belongs to the
    // rush and not to the battle.
    frames(10);
    stage().startRush();
    EXPECT_EQ(stage().rush().isPatternType, 1);
    EXPECT_DOUBLE_EQ(stage().rush().currClock, 0);
    EXPECT_EQ(stage().bgName(), "map03");
    frames(10);
    // Ended by hand after 10 frames, long before its 10 seconds are over. The energy is spent in
    // full all the same.
    stage().endRush();
    EXPECT_EQ(stage().rush().isPatternType, 0);
    EXPECT_DOUBLE_EQ(stage().rush().energy, 0);
    EXPECT_EQ(stage().bgName(), "map01") << "the stage's row names no scenery";
}

TEST_F(StageTest, BetweenWavesTheNextWavesSkeletonsLoadAndTheUnusedAreReleased) {
    db::Monster first = dummy("first");
    first.resCode = "dm01";
    db::Monster second = dummy("second");
    second.resCode = "bomb01";
    db_.monsters.put("first", first);
    db_.monsters.put("second", second);
    play({wave({group("first", 0)}), wave({group("second", 0)})});
    seconds(1);
    // The cache's own copies, which outlive the monsters only while the cache holds them.
    const std::weak_ptr<const SkeletonData> own = engine_.assets().skeleton("actor/monster/DM01");
    const std::weak_ptr<const SkeletonData> shared = engine_.assets().skeleton("actor/monster/penqi02");
    removeAll();
    // The local counter hides the method of the same name, which is why the loop calls it through
    // this. The limit of 100 ends the loop if the wave never changes.
    int frames = 0;
    while (stage().waves().currIndex < 2 && frames < 100) this->frames(1), ++frames;
    EXPECT_EQ(stage().waves().currIndex, 2);
    // A sound, then one skeleton load after another, a frame each at least.
    EXPECT_GE(frames, 4);
    EXPECT_TRUE(own.expired()) << "released before the next wave";
    EXPECT_FALSE(shared.expired()) << "both waves break armour alike";
}

TEST_F(StageTest, ASwipeStrikesEachMonsterOncePerContact) {
    db::ActivityStage row;
    row.code = "swipe";
    row.worldcode = "SwipeWorld";
    row.attack = 4;
    // An activity battle is found through the user's code and not through kStageId, so this test
    // puts its own row and script in and does without play().
    db_.activity.put(row.code, row);
    db_.scripts.put("SwipeWorld", {wave({group("dummy", 0)})});
    // The radius of 40 gives the monster something to hit. A point 200 to the side is clear of it,
    // and a move of 5 stays inside.
    db_.monsterRes.put("ring", db::MonsterRes{.code = "ring", .radius = 40});
    db::Monster target = dummy("dummy");
    target.resCode = "ring";
    db_.monsters.put("dummy", target);
    user_.isActivity = true;
    user_.ActivityCode = "swipe";
    seconds(0.5);
    ASSERT_EQ(stage().targetCount(), 1);
    auto& monster = dynamic_cast<Monster&>(*stage().layer(Layer::monster).front());
    const Vec2 on = monster.position();
    const Vec2 off = on + Vec2{200, 0};
    EXPECT_TRUE(stage().onTouch(TouchPhase::began, off));
    stage().onTouch(TouchPhase::moved, on);
    // Still the same contact, so the second move inside the circle costs no hit points: 10 - 4 =
    // 6.
    stage().onTouch(TouchPhase::moved, on + Vec2{5, 0});
    frames(1);
    EXPECT_DOUBLE_EQ(monster.hp, 6) << "one strike of the row's attack";
    // Leaving the circle ends the contact. The touch that is then lifted on the monster counts as
    // a new one and strikes again, 6 - 4 = 2.
    stage().onTouch(TouchPhase::moved, off);
    stage().onTouch(TouchPhase::ended, on);
    frames(1);
    EXPECT_DOUBLE_EQ(monster.hp, 2);
    EXPECT_DOUBLE_EQ(stage().attackValue(), 4) << "the record keeps it after the battle";

    user_.isActivity = false;
    EXPECT_FALSE(stage().onTouch(TouchPhase::began, on)) << "only activity battles take the swipe";
}

TEST_F(StageTest, ASwipeOnARowWithoutItsOwnDamageStrikesWithTheRecordsLast) {
    db::ActivityStage row;
    row.code = "swipe";
    row.worldcode = "SwipeWorld";
    // No attack is set in this row, so the 3 in the user's record must be used, and the first
    // contact takes 3 hit points.
    db_.activity.put(row.code, row);
    db_.scripts.put("SwipeWorld", {wave({group("dummy", 0)})});
    db_.monsterRes.put("ring", db::MonsterRes{.code = "ring", .radius = 40});
    db::Monster target = dummy("dummy");
    target.resCode = "ring";
    db_.monsters.put("dummy", target);
    user_.isActivity = true;
    user_.ActivityCode = "swipe";
    user_.attackValue = 3;
    seconds(0.5);
    ASSERT_EQ(stage().targetCount(), 1);
    auto& monster = dynamic_cast<Monster&>(*stage().layer(Layer::monster).front());
    const double before = monster.hp;
    EXPECT_TRUE(stage().onTouch(TouchPhase::began, monster.position() + Vec2{200, 0}));
    stage().onTouch(TouchPhase::moved, monster.position());
    frames(1);
    EXPECT_DOUBLE_EQ(monster.hp, before - 3);
}

TEST_F(StageTest, DuringTheRushAHitKnocksOutACoinOfTheRushRowsGold) {
    play({wave({group("dummy", 0)})});
    const db::Sparta rush{.code = "spart", .acceptCond = 900, .getgold = 15, .map = "map03", .taskTime = 10};
    stage().openRush(&rush);
    seconds(0.5);
    ASSERT_EQ(stage().targetCount(), 1);
    stage().startRush();
    // One point out of 10 leaves the monster alive, so the money comes from the hit and not from a
    // kill. The seconds after it give the coin time to be credited.
    stage().layer(Layer::monster).front()->onDamage(DamageInfo{.dmg = 1});
    seconds(3);
    EXPECT_DOUBLE_EQ(stage().tally().money, 15);
}

TEST_F(StageTest, RocketsThatStartBeyondTheRemovalBoundStepWithinItAndStay) {
    db::Wave rockets = db_.script("WorldActivities22").at(2);
    // Keeps only the rockets of the real wave, so that the counts below are exactly theirs.
    std::erase_if(rockets.monsterGroup, [](const db::MonsterGroup& group) { return group.monster != "hd_dfd_25"; });
    ASSERT_EQ(rockets.monsterGroup.size(), 3u);
    for (const db::MonsterGroup& group : rockets.monsterGroup) EXPECT_DOUBLE_EQ(group.pos.at(0).x, 1790);
    play({rockets});
    seconds(1.5);
    EXPECT_EQ(stage().waves().monster_count, 3);
    ASSERT_EQ(stage().targetCount(), 3) << "none was removed on its first frame";
    // All three started at 1790, so being below 1780 shows that they have moved inwards and were
    // not just left standing.
    for (const Handle<Actor>& rocket : stage().layer(Layer::monster)) EXPECT_LT(rocket->x(), 1780);
}

TEST_F(StageTest, TheGuestOfALiveMatchSeesTheArenaWavesMirroredAndTheyNeverWinTheFight) {
    db::Monster ally = dummy("ally");
    ally.campType = db::CampType::ally;
    db_.monsters.put(ally.code, ally);
    db::MonsterGroup neutral = group("dummy", 0);
    neutral.pos = {{450, 300}};
    neutral.route.pathRun = "path_02";
    neutral.no = 4;
    db_.scripts.put("TestArena", {wave({neutral, group("ally", 0)})});
    db_.arenaEvent = {{.eventID = 1, .wave = "TestArena"}};
    user_.isPvp = true;
    // The other side is the host, which makes this player the guest and turns the wave around.
    user_.otherUser = OtherUser{.isHost = true};
    const db::DuelRules rules;
    // The arena stage is not stored in stage_, so frames() and removeAll() would act on a
    // different stage. The test therefore updates it and marks its monsters itself.
    auto& arena = scene_.add<PvpStage>(BattleContext{db_, user_, random_}, rules, 0);
    arena.scene = &host_;
    arena.start();
    for (int frame = 0; frame < 10; ++frame) arena.update(kStepSeconds), engine_.step();

    ASSERT_EQ(arena.layer(Layer::monster).size(), 1u);
    const auto& monster = dynamic_cast<const Monster&>(*arena.layer(Layer::monster).front());
    // Mirrored across a screen 1280 wide: 1280 - 450 = 830. The height stays as it was.
    EXPECT_DOUBLE_EQ(monster.x(), 830);
    EXPECT_DOUBLE_EQ(monster.y(), 300);
    EXPECT_TRUE(monster.isMonsterVeer);
    EXPECT_EQ(monster.pathRun, "path_02") << "for its comeback after a kill";
    EXPECT_EQ(monster.no(), 4);
    ASSERT_EQ(arena.layer(Layer::summonbullet).size(), 1u);
    EXPECT_EQ(arena.layer(Layer::summonbullet).front()->camp, Camp::own);

    arena.layer(Layer::monster).front()->death = Death::removed;
    // Five seconds on an empty field, in which a campaign stage would have been won.
    for (int frame = 0; frame < 150; ++frame) arena.update(kStepSeconds), engine_.step();
    EXPECT_FALSE(arena.outcome().clear);
    EXPECT_TRUE(arena.layer(Layer::monster).empty()) << "nothing spawns after the last wave";
}

TEST_F(StageTest, AnArenaWaveOnTheClockMovesOnWithMonstersLeftAndAClearingOneWaitsForTheField) {
    // The first wave moves on after 2 s whatever stands. The second waits for an empty field, and
    // an index of 3 then means that the list of two is used up.
    db_.scripts.put("TestArena", {wave({group("dummy", 0)}, db::Activation::timed, 2), wave({group("dummy", 0)})});
    db_.arenaEvent = {{.eventID = 1, .wave = "TestArena"}};
    user_.isPvp = true;
    const db::DuelRules rules;
    auto& arena = scene_.add<PvpStage>(BattleContext{db_, user_, random_}, rules, 0);
    arena.scene = &host_;
    arena.start();
    const auto run = [&](double time) {
        for (int frame = 0; frame < std::lround(time / kStepSeconds); ++frame)
            arena.update(kStepSeconds), engine_.step();
    };
    run(1.9);
    EXPECT_EQ(arena.waveIndex(), 1);
    run(0.2);
    EXPECT_EQ(arena.waveIndex(), 2) << "the first wave's monster still stands";
    run(3);
    EXPECT_EQ(arena.waveIndex(), 2);
    EXPECT_EQ(arena.layer(Layer::monster).size(), 2u);
    // Both monsters have to go, as the one left from the first wave also keeps the field from
    // being clear.
    for (const Handle<Actor>& monster : arena.layer(Layer::monster)) monster->death = Death::removed;
    run(0.1);
    EXPECT_EQ(arena.waveIndex(), 3) << "past the last wave";
    run(3);
    EXPECT_TRUE(arena.layer(Layer::monster).empty());
    EXPECT_FALSE(arena.outcome().clear) << "the waves never end a fight between ships";
}

// Runs the endless mode on three bands of one wave each, so the band tells which wave is played.
// endless() must come before any helper that calls stage(), and nextWave() then leads from one
// wave to the next.
class EndlessTest : public StageTest {
protected:
    EndlessTest() {
        db::Wave first = wave({group("dummy", 0)});
        first.debrisCode = "shard";
        first.debrisNum = 2;
        // Both later waves are copies of the first. Only the second asks for another map, and the
        // third differs in its fragments alone.
        db::Wave second = first;
        second.changeMap = "map03";
        db::Wave third = first;
        third.debrisCode = "stone";
        third.debrisNum = 1;
        db_.monsterWave = {first, second, third};
        auto endless = std::make_shared<db::Endless>();
        endless->map = "map00";
        endless->band = {{.waves = {1}}, {.waves = {2}}, {.waves = {3}}};
        db_.endless = endless;
        user_.EndlessFag = 1;
        host_.jumpWaveNum = 1;
    }

    // Opened without a stage id, which together with the user's record selects the endless mode.
    // It fills the same stage_ as the base class, so frames(), seconds() and removeAll() work on
    // this stage; had stage() been called first, that one would be returned here.
    Stage& endless() {
        if (!stage_) {
            stage_ = &scene_.add<Stage>(BattleContext{db_, user_, random_}, std::nullopt);
            stage_->scene = &host_;
            host_.stage = stage_;
        }
        return *stage_;
    }

    // The first call finds an empty field and simply lets wave 1 begin. Each later one clears the
    // field and leaves half a second for the change and the new spawn.
    void nextWave() {
        removeAll();
        seconds(0.5);
    }
};

TEST_F(EndlessTest, BandsFollowEachOtherAndStartAgainAfterTheLast) {
    endless();
    std::vector<int> bands;
    std::vector<const db::Wave*> waves;
    for (int wave = 0; wave < 5; ++wave) {
        nextWave();
        bands.push_back(stage().waves().timeIndex);
        waves.push_back(stage().player().timeLine());
    }
    // The time index follows the band and starts again at 1, while currIndex counts the waves of
    // the whole run. The pointers show that the fourth wave is the very row of the first.
    EXPECT_EQ(bands, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(waves[3], &db_.monsterWave[0]);
    EXPECT_EQ(waves[4], &db_.monsterWave[1]);
    EXPECT_EQ(stage().waves().currIndex, 5);
    EXPECT_FALSE(stage().outcome().clear);
}

TEST_F(EndlessTest, AMonsterTakesTheMultipliersOfTheBandItSpawnsIn) {
    // The table is copied, changed and put back as a whole before the stage is made, so the new
    // stage is built on these multipliers.
    auto bands = std::make_shared<db::Endless>(*db_.endless);
    bands->band[1].hp = 2;
    bands->band[1].speed = 1.5;
    db_.endless = bands;
    db::Monster walker = dummy("dummy");
    walker.speed = 40;
    db_.monsters.put("dummy", walker);
    std::vector<std::pair<double, double>> spawned;
    endless();
    for (int wave = 0; wave < 4; ++wave) {
        nextWave();
        const auto& monster = dynamic_cast<const Monster&>(*stage().layer(Layer::monster).at(0));
        spawned.emplace_back(monster.maxHp, monster.ds);
    }
    // Bands 1, 2, 3 and then 1 again.
    EXPECT_EQ(spawned, (std::vector<std::pair<double, double>>{{10, 40}, {20, 60}, {10, 40}, {10, 40}}));
}

TEST_F(EndlessTest, FragmentsCountFromTheSecondWaveAndMergeByMaterial) {
    endless();
    for (int wave = 0; wave < 4; ++wave) nextWave();
    // Waves 2, 3 and 4 credit 2 "shard", 1 "stone", 2 "shard".
    EXPECT_EQ(stage().debrisNum(), 5);
    // The two lots of "shard" share one entry, 2 + 2 = 4, and "stone" has its own with 1, which
    // makes the 5 counted above.
    ASSERT_EQ(stage().dropArr().size(), 2u);
    EXPECT_EQ(stage().dropArr()[0].code, "shard");
    EXPECT_EQ(stage().dropArr()[0].num, 4);
    EXPECT_EQ(stage().dropArr()[1].num, 1);
}

TEST_F(EndlessTest, ARunWithoutRewardedRunsLeftCreditsNoFragments) {
    // The waves go on as usual; only the crediting depends on this value.
    user_.EndlessFag = 0;
    endless();
    for (int wave = 0; wave < 4; ++wave) nextWave();
    EXPECT_EQ(stage().waves().currIndex, 4);
    EXPECT_EQ(stage().debrisNum(), 0);
    EXPECT_TRUE(stage().dropArr().empty());
}

TEST_F(EndlessTest, AWaveThatAsksForAnotherBackgroundGetsTheOneItNames) {
    endless();
    nextWave();
    EXPECT_EQ(stage().bgName(), "map00");
    nextWave();
    EXPECT_EQ(stage().bgName(), "map03");
    // One silent pause goes with the one change of scenery; the first map needed none.
    EXPECT_EQ(host_.silentPauses, 1);
    ASSERT_TRUE(stage().bg());
    EXPECT_EQ(stage().bg()->name(), "map03");
}

TEST_F(EndlessTest, TheFriendShownIsTheNearestWhoWentFurtherAndNobodyOnceAllAreBehind) {
    user_.friendInfo = {
        {.name = "far", .waveNum = 3}, {.name = "near", .waveNum = 2}, {.name = "behind", .waveNum = 1}};
    Node& bar = scene_.add();
    // The head is hung on this node, so it has to be in place before the stage shows a friend.
    host_.display.tageTopBg = bar;
    endless();
    nextWave();
    ASSERT_TRUE(host_.display.friendHead);
    const Node* first = host_.display.friendHead.get();
    EXPECT_EQ(first->parent(), &bar);
    // In wave 2 the friend who reached 2 is no longer ahead, so the one who reached 3 is shown. In
    // wave 3 nobody is ahead and the head goes.
    nextWave();
    EXPECT_TRUE(host_.display.friendHead) << "the friend three waves on";
    nextWave();
    EXPECT_FALSE(host_.display.friendHead);
}

TEST_F(EndlessTest, ABossDeathKillsTheFieldAndStartsTheNextWaveAtOnce) {
    endless();
    nextWave();
    seconds(1);
    const int before = stage().waves().currIndex;
    // No monster is removed by hand here. The next frame must clear the field, start the wave and
    // reset the boss flag; a flag left set would keep the director from going on.
    stage().bossDied();
    frames(1);
    EXPECT_EQ(stage().waves().currIndex, before + 1);
    EXPECT_FALSE(stage().outcome().boosDie);
}

}  // namespace
}  // namespace ms::battle
