#include "app/db/TextRows.h"
#include "app/rules/Energy.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TalentCommFun.h"
#include "app/rules/TutorialProgress.h"
#include "rules/RulesTest.h"

namespace ms {
namespace {

using namespace PublicMethod;
using small::clearStages;
using small::elite;
using small::stage;
using Progress = RulesTest;

TEST_F(Progress, OnlyTheWalkBackCrossesChapters) {
    EXPECT_EQ(getNextTaskID(database, stage(2)), stage(3));
    EXPECT_EQ(getNextTaskID(database, elite(1)), elite(2));
    EXPECT_EQ(getPriorTaskID(database, stage(5)), stage(4));
    EXPECT_EQ(getInSmallClearance(database, stage(7)), 2);
    for (const int last : {stage(4), stage(8), 42}) EXPECT_FALSE(getNextTaskID(database, last));
    EXPECT_FALSE(getPriorTaskID(database, stage(1)));
}

TEST_F(Progress, StageGateDoesNotCountAStageThatIsOnlyOpen) {
    EXPECT_TRUE(passesStageGate(user, 0));
    clearStages(user, 2);
    user.task[stage(3)] = {.id = stage(3)};
    EXPECT_TRUE(passesStageGate(user, 2));
    EXPECT_FALSE(passesStageGate(user, 3));
    clearStages(user, 3);
    EXPECT_TRUE(passesStageGate(user, 3));
    EXPECT_FALSE(passesStageGate(user, 4));
}

TEST_F(Progress, ChapterScanFindsTheCurrentStage) {
    const struct {
        int cleared, level;
        Difficulty difficulty;
        int current;
        std::size_t records;
    } cases[] = {
        {0, 1, Difficulty::normal, stage(1), 1}, {2, 9, Difficulty::normal, stage(3), 3},
        {2, 2, Difficulty::normal, stage(2), 2}, {4, 4, Difficulty::normal, stage(4), 4},
        {8, 9, Difficulty::normal, stage(8), 8}, {0, 9, Difficulty::elite, stage(1), 0},
        {5, 9, Difficulty::elite, elite(5), 5},
    };
    for (const auto& [cleared, level, difficulty, current, records] : cases) {
        User player = user;
        player.lv = level;
        clearStages(player, cleared);
        checkTask(player, database, difficulty);
        EXPECT_EQ(player.taskID, current);
        EXPECT_EQ((difficulty == Difficulty::elite ? player.eliteTask : player.task).size(), records);
    }
}

TEST_F(Progress, ChapterScanKeepsTheCountersOfAStarlessStage) {
    user.lv = 9;
    clearStages(user, 1);
    user.task[stage(2)] = {.id = stage(2), .sweepCounts = 2, .passTimeBox = {1}};
    user.eliteTask[elite(1)] = {.id = elite(1), .sweepCounts = 3, .buyCounts = 1};
    const User before = user;
    checkTask(user, database, Difficulty::normal);
    checkTask(user, database, Difficulty::elite);
    EXPECT_EQ(user.task, before.task);
    EXPECT_EQ(user.eliteTask, before.eliteTask);
}

TEST_F(Progress, FeatureOpensByStageVipOrFirstEntry) {
    database.openFunctionCond = {{.type = 15, .task = stage(2), .vipLv = 3}};
    user.task[stage(2)] = {.id = stage(2)};
    EXPECT_FALSE(isAvailable(user, database, Feature::arena));
    user.vipLv = 3;
    EXPECT_TRUE(isAvailable(user, database, Feature::arena));
    user.vipLv = 0;
    clearStages(user, 2);
    EXPECT_TRUE(isAvailable(user, database, Feature::arena));

    EXPECT_TRUE(markEntered(user, Feature::expedition));
    EXPECT_FALSE(markEntered(user, Feature::expedition));
    EXPECT_TRUE(isAvailable(user, database, Feature::expedition));
    EXPECT_FALSE(judgeIsOpenFunction(user, database, Feature::expedition));
}

TEST_F(Progress, EachTaskCodeHasItsRule) {
    const struct {
        TaskCode code;
        TaskEvent event;
        int speed;
    } cases[] = {
        {TaskCode::stageWon, {}, 13},
        {TaskCode::draw, {.num = 10}, 22},
        {TaskCode::namedStageWon, {.taskCode = "task1"}, 13},
        {TaskCode::namedStageWon, {.taskCode = "task2"}, 12},
        {TaskCode::itemOfStar, {.star = 3}, 13},
        {TaskCode::itemOfStar, {.star = 4}, 12},
        {TaskCode::endlessWave, {.wave = 9}, 12},
        {TaskCode::endlessWave, {.wave = 15}, 15},
        {TaskCode::endlessMedals, {.num = 2, .ranking = 3}, 2},
        {TaskCode::hullLevel, {.lv = 4}, 1},
        {TaskCode::hullLevel, {.lv = 2}, 12},
        {TaskCode::playerLevel, {.lv = 4}, 12},
        {TaskCode{19}, {}, 12},
    };
    database.tasks2.put(2, {.id = 2, .type = 1});
    for (const auto& [code, event, speed] : cases) {
        database.tasks2.put(1, {.id = 1, .type = static_cast<int>(code), .typeNum = 3, .tableCode = "task1"});
        user.task_info = {{1, 12}, {2, 0}};
        updateTask(user, database, code, event);
        EXPECT_EQ(user.task_info, (std::vector<Mission>{{1, speed}, {2, 0}})) << static_cast<int>(code);
    }
}

TEST_F(Progress, AOneStepMissionDoneTwiceStaysClaimable) {
    database.tasks2.put(1, {.id = 1, .type = 2});
    database.tasks2.put(2, {.id = 2, .type = 2, .taskNum = 2});
    database.tasks2.put(3, {.id = 3, .missionClasses = db::MissionClass::unlisted3, .type = 2});
    user.task_info = {{1}, {2}, {3}};
    updateTask(user, database, TaskCode::stageWon);
    EXPECT_EQ(judgeIsGetTask(user, database), 1);
    updateTask(user, database, TaskCode::stageWon);
    EXPECT_EQ(judgeIsGetTask(user, database), 2);
}

TEST_F(Progress, EnergyComesBackUpToTheCap) {
    const struct {
        Energy held;
        double now;
        Energy expected;
    } cases[] = {
        {{59, 10}, 25, {60, 345, 25}},
        {{50, 5}, 2000, {56, 165, 2000}},
        {{50, 900}, 1, {50, 360, 1}},
        {{90, 5}, 2000, {90, 360, 2000}},
    };
    for (const auto& [held, now, expected] : cases) {
        user.energy = held;
        regenerateEnergy(user, database, now);
        EXPECT_EQ(user.energy, expected);
    }

    user.lv = 500;
    learn(Talent::energyPeriod, 0.5);
    user.energy = {0, 180};
    EXPECT_FALSE(spendEnergy(user, database, 3, 400));
    EXPECT_TRUE(spendEnergy(user, database, 4, 1e6));
    EXPECT_EQ(user.energy, (Energy{60, 180, 1e6})) << "time spent at the cap must not be banked";
}

TEST_F(Progress, TutorialResumesAtTheHubOrAtAStageNotYetCleared) {
    database.newbieCfg = {
        {.code = 1, .next = 2, .trigger_Scene = "Main"},
        {.code = 2, .next = 3, .trigger_Scene = "Enlist"},
        {.code = 3, .next = 4, .trigger_Scene = "Stage", .trigger_Conditions = db::StageWave{stage(1)}},
        {.code = 4, .next = 5, .trigger_Scene = "Main"},
        {.code = 5, .next = 0, .trigger_Scene = "Enlist"},
    };
    const auto resumeAfter = [&](int saved) {
        user.Newbie_Count = saved;
        checkNewbie(user, database);
        return user.newbie;
    };
    EXPECT_EQ(resumeAfter(0), 1);
    EXPECT_EQ(resumeAfter(1), 3);
    clearStages(user, 1);
    EXPECT_EQ(resumeAfter(1), 4);
    EXPECT_FALSE(resumeAfter(4));
    EXPECT_FALSE(resumeAfter(77));
}

}  // namespace
}  // namespace ms
