/*
 * Pins how a player moves forward: stage order and gates, the chapter scan, missions, energy and
 * the tutorial. Stage records in user.task and user.eliteTask are the state that much of this
 * shares. A record without a star means a stage that is open but not won, and the gates, the scan
 * and the tutorial all depend on that difference. Tables of cases give each row its inputs and
 * expected result, and where a call changes the player, the row works on a fresh copy or resets
 * the fields it uses.
 */
#include "app/db/ShopRows.h"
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
    // A chapter here has four stages. Stage 5 leads back to stage 4 across the border, but stage 4
    // has no next, just as stage 8 and the unknown 42 have none.
    EXPECT_EQ(getNextTaskID(database, stage(2)), stage(3));
    EXPECT_EQ(getNextTaskID(database, elite(1)), elite(2));
    EXPECT_EQ(getPriorTaskID(database, stage(5)), stage(4));
    EXPECT_EQ(getInSmallClearance(database, stage(7)), 2);
    for (const int last : {stage(4), stage(8), 42}) EXPECT_FALSE(getNextTaskID(database, last));
    EXPECT_FALSE(getPriorTaskID(database, stage(1)));
}

TEST_F(Progress, StagesAreFoundByIdByCodeAndByRank) {
    database.activity.put("activities01", {{.code = "activities01", .id = 301}});
    // The search by activity code gives the id of the series row, 7 or 8, and not the activity's
    // own 301.
    database.sumActivity.put("hd01", {.code = "hd01", .id = 7, .activeGroup = {{"简单", "activities01"}}});
    database.sumActivity.put("hd02", {.code = "hd02", .id = 8, .activeGroup = {{"困难", "activities01"}}});
    EXPECT_EQ(getTaskCode(database, stage(1)), "task1");
    EXPECT_EQ(getAtiveTaskCode(database, 301), "activities01");
    EXPECT_EQ(getTaskId(database, "activities01"), 8) << "the last series that lists it";
    EXPECT_FALSE(getTaskCode(database, 42) || getAtiveTaskCode(database, 42) || getTaskId(database, "none"));
    // Campaign stages 1 to 8 come before the elite ones, so rank 7 is the eighth stage.
    EXPECT_EQ(getTaskNumToCode(database, 0), "task1");
    EXPECT_EQ(getTaskNumToCode(database, 7), "task8");
    EXPECT_EQ(getTaskNumToCode(database, 8), "elite1");
}

TEST_F(Progress, StageGateDoesNotCountAStageThatIsOnlyOpen) {
    EXPECT_TRUE(passesStageGate(user, 0));
    EXPECT_TRUE(passesStageGate(user, std::nullopt));
    clearStages(user, 2);
    // This makes three records, the last without a star. Gate 2 passes because the records
    // outnumber it; gate 3 needs the third one won.
    user.task[stage(3)] = {.id = stage(3)};
    EXPECT_TRUE(passesStageGate(user, 2));
    EXPECT_FALSE(passesStageGate(user, 3));
    clearStages(user, 3);
    EXPECT_TRUE(passesStageGate(user, 3));
    EXPECT_FALSE(passesStageGate(user, 4));
}

TEST_F(Progress, PartUpgradeGateAsksForAStarOnTheNthStage) {
    clearStages(user, 3);
    user.task[stage(2)].star = {};
    EXPECT_TRUE(passesStageGate(user, 2)) << "three records are more than two";
    // Here the star of the second record itself decides, so gate 2 fails while gate 3 passes on
    // the third stage's star. Gate 4 has no record to look at.
    EXPECT_FALSE(passesPartUpgradeGate(user, 2));
    EXPECT_TRUE(passesPartUpgradeGate(user, 3));
    EXPECT_TRUE(passesPartUpgradeGate(user, 1));
    EXPECT_FALSE(passesPartUpgradeGate(user, 4));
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
        // The scan sets taskID and adds the record of the stage it opens. With two stages cleared,
        // level 9 opens the third and gives three records, while level 2 is too low for it and
        // stays at stage 2.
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
    // Both starless stages are the ones the scan would open. It must find their records and leave
    // them, since writing new ones would set the used sweeps and purchases back to 0.
    checkTask(user, database, Difficulty::normal);
    checkTask(user, database, Difficulty::elite);
    EXPECT_EQ(user.task, before.task);
    EXPECT_EQ(user.eliteTask, before.eliteTask);
}

TEST_F(Progress, AWinKeepsTheBetterStarsAndCountsItsAttemptsThenScansTheChapters) {
    using Stars = std::array<bool, 3>;
    constexpr Stars one{true, false, false}, two{true, true, false}, three{true, true, true};
    const struct {
        db::StageType type;
        bool repeated;
        Stars before, now;
        int energy, sweepsBefore;
        Stars kept;
        int sweeps;
    } cases[] = {
        {db::StageType::campaign, false, one, two, 0, 2, two, 3},
        {db::StageType::campaign, false, two, two, 0, 2, two, 3},
        {db::StageType::campaign, false, three, one, 0, 2, three, 2},
        // Energy for five elite sweeps with three plays a day, one of them used: the day's plays are used up.
        {db::StageType::elite, true, one, three, 30, 1, three, 3},
        {db::StageType::elite, true, one, three, 6, 0, three, 1},
        {db::StageType::elite, false, one, three, 30, 1, three, 2},
        {db::StageType::firstBattle, false, one, three, 0, 2, one, 2},
    };
    for (const auto& [type, repeated, before, now, energy, sweepsBefore, kept, sweeps] : cases) {
        User player = user;
        player.lv = 9;
        clearStages(player, 2);
        const int id = type == db::StageType::elite ? elite(1) : stage(3);
        // This refers to the whole table, so the checks below look the record up again after the
        // win has changed it.
        auto& records = type == db::StageType::elite ? player.eliteTask : player.task;
        records[id] = {.id = id, .star = before, .sweepCounts = sweepsBefore};
        player.energy.count = energy;
        db::Stage row;
        row.id = id;
        row.type = type;
        // At 6 energy a play, 30 pays for five, but three plays a day less one used leave two, so
        // the count goes from 1 to 3. With 6 energy just one is added.
        row.consume = 6;
        row.number = 3;
        // A campaign win counts when its stars are at least as many as before: two on two goes
        // from 2 to 3, one on three stays at 2. A first battle changes neither stars nor count.
        keepStageWin(player, database, row, now, repeated);
        EXPECT_EQ(records[id].star, kept);
        EXPECT_EQ(records[id].sweepCounts, sweeps);
        if (type == db::StageType::campaign) {
            EXPECT_EQ(player.taskID, stage(4)) << "the chapters are scanned";
        }
    }
}

TEST_F(Progress, FeatureOpensByStageVipOrFirstEntry) {
    database.openFunctionCond = {{.type = 15, .task = stage(2), .vipLv = 3}};
    user.task[stage(2)] = {.id = stage(2)};
    // The stage has a record but no star, so neither way in is met. Below, VIP level 3 alone and
    // then the star alone each open the feature.
    EXPECT_FALSE(isAvailable(user, database, Feature::arena));
    user.vipLv = 3;
    EXPECT_TRUE(isAvailable(user, database, Feature::arena));
    user.vipLv = 0;
    clearStages(user, 2);
    EXPECT_TRUE(isAvailable(user, database, Feature::arena));

    // Only the first entry returns true. It makes the feature available although
    // judgeIsOpenFunction, which does not look at entries, still says no.
    EXPECT_TRUE(markEntered(user, Feature::expedition));
    EXPECT_FALSE(markEntered(user, Feature::expedition));
    EXPECT_TRUE(isAvailable(user, database, Feature::expedition));
    EXPECT_FALSE(judgeIsOpenFunction(user, database, Feature::expedition));
}

TEST_F(Progress, ScenesNameTheFeatureThatGatesThem) {
    const std::pair<const char*, std::optional<Feature>> cases[] = {
        {"ExpeditionScene", Feature::expedition},   {"Top", Feature::recharge},    {"GeniusScene", Feature::talents},
        {"UnparalleledReadyScene", Feature::arena}, {"SelectScene", std::nullopt}, {"ReadyScene", std::nullopt},
    };
    for (const auto& [scene, feature] : cases) EXPECT_EQ(judgeIsEnter(scene), feature) << scene;

    db::Stage third = database.taskInfo.at("task3");
    third.name = "虎牢关";
    database.taskInfo.put(third.code, third);
    // The row's type picks the feature: 14 is talents and 15 is the arena. Sweep has no row, so
    // its hint is empty too.
    database.openFunctionCond = {{.type = 14, .task = stage(3), .diamond = 200}, {.type = 15, .task = 42}};
    EXPECT_EQ(judgeIsOpenHit(database, Feature::talents), "虎牢关");
    EXPECT_EQ(unlockPrice(database, Feature::talents), 200);
    EXPECT_EQ(judgeIsOpenHit(database, Feature::arena), "") << "a stage that has no row has no name";
    EXPECT_EQ(judgeIsOpenHit(database, Feature::sweep), "");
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
        {TaskCode::playerLevel, {.lv = 3}, 1},
        {TaskCode::eliteWon, {.num = 1}, 13},
        {TaskCode::starsGained, {.star = 3}, 15},
        {TaskCode::itemsGained, {.equip = 4}, 16},
        {TaskCode::recharged, {.diamond = 60}, 72},
        {TaskCode::endlessMedals, {.num = 2, .ranking = 1}, 12},
        {TaskCode::bossDefeated, {.boss = "task1"}, 13},
        {TaskCode{19}, {}, 12},
        {TaskCode{121}, {}, 12},
    };
    // A bystander whose type matches no case, so its progress must stay 0 throughout.
    database.tasks2.put(2, {.id = 2, .type = 1});
    for (const auto& [code, event, speed] : cases) {
        database.tasks2.put(1, {.id = 1, .type = static_cast<int>(code), .typeNum = 3, .tableCode = "task1"});
        // Starting from 12 tells the rules apart: 13 means one was added, 1 or 2 that the value
        // was replaced, and 12 that the event did not count.
        user.task_info = {{1, 12}, {2, 0}};
        // With a target of 3, a hull level of 4 completes the mission because reaching the level
        // is enough, while a player level of 4 does not because it must match exactly. A wave
        // replaces the progress only when it is higher.
        updateTask(user, database, code, event);
        EXPECT_EQ(user.task_info, (std::vector<Mission>{{1, speed}, {2, 0}})) << static_cast<int>(code);
    }
}

TEST_F(Progress, AOneStepMissionIsClaimableAtExactlyOneAndACountedOneFromItsTarget) {
    database.tasks2.put(1, {.id = 1, .type = 2});
    database.tasks2.put(2, {.id = 2, .type = 2, .taskNum = 2});
    // Its progress also reaches 1 with the first win, so counting this class would make the first
    // result 2.
    database.tasks2.put(3, {.id = 3, .missionClasses = db::MissionClass::unlisted3, .type = 2});
    user.task_info = {{1}, {2}, {3}};
    updateTask(user, database, TaskCode::stageWon);
    EXPECT_EQ(judgeIsGetTask(user, database), 1);
    updateTask(user, database, TaskCode::stageWon);
    EXPECT_FALSE(isComplete(database, user.task_info[0])) << "a one-step mission is done at 1, not beyond";
    EXPECT_TRUE(isComplete(database, user.task_info[1]));
    // After two wins the first mission has passed its 1 and dropped out, and the second has
    // reached its 2, so the count is still one.
    EXPECT_EQ(judgeIsGetTask(user, database), 1);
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
        {{90, 5, 7}, 2000, {90, 5, 7}},  // a full tank is left as it is
    };
    // The fields are the count, the seconds to the next point and the time of the last update.
    // From {50, 5} at 2000, 5 seconds give one point and the other 1995 give five periods of 360
    // with 195 over, so 56 points and 165 seconds to go. A countdown longer than a period is cut
    // to 360.
    for (const auto& [held, now, expected] : cases) {
        user.energy = held;
        regenerateEnergy(user, database, now);
        EXPECT_EQ(user.energy, expected);
    }

    user.lv = 500;
    learn(Talent::energyPeriod, 0.5);
    user.energy = {0, 180};
    // The talent halves the period to 180, so 400 seconds give two points, one short of the price.
    EXPECT_FALSE(spendEnergy(user, database, 3, 400));
    // The long wait fills the tank to 64, and spending 4 leaves 60 with a full countdown.
    EXPECT_TRUE(spendEnergy(user, database, 4, 1e6));
    EXPECT_EQ(user.energy, (Energy{60, 180, 1e6})) << "time spent at the cap must not be banked";
}

TEST_F(Progress, EachEnergyPurchaseOfTheDayHasItsPriceAndNoneIsSoldBeyondTheList) {
    // VIP allows five purchases but the list has only three prices, so the shorter one decides.
    // Having bought four still leaves 0, not a negative number.
    database.moneyData = std::make_shared<db::MoneyData>(db::MoneyData{.energy = {50, 50, 100}});
    database.vip = {{.openEnergy = true, .dayEnergy = 5}};
    const struct {
        int bought;
        std::optional<int> price;
        int left;
    } cases[] = {{0, 50, 3}, {2, 100, 1}, {3, std::nullopt, 0}, {4, std::nullopt, 0}};
    for (const auto& [bought, price, left] : cases) {
        user.dayEnergy = bought;
        EXPECT_EQ(energyPrice(user, database), price) << bought;
        EXPECT_EQ(energyPurchasesLeft(user, database), left) << bought;
    }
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
    // The saved value is the last finished step. After step 1 the search passes over step 2, which
    // is in another scene, and stops at step 3 while its stage is not cleared, or at the next hub
    // step once it is.
    EXPECT_EQ(resumeAfter(0), 1);
    EXPECT_EQ(resumeAfter(1), 3);
    clearStages(user, 1);
    EXPECT_EQ(resumeAfter(1), 4);
    // Only step 5 follows and it is not at the hub, so nothing resumes; the step found by the call
    // before must be cleared from user.newbie.
    EXPECT_FALSE(resumeAfter(4));
    EXPECT_FALSE(resumeAfter(77));
}

}  // namespace
}  // namespace ms
