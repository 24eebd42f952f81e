/*
 * Checks the carnival tasks, the count of them kept in a local file, and the recharge gifts that
 * are ready. openCarnival() fills the database and the user's table before disposeServerTask()
 * builds the task list, and updateCarnivalTask() then moves the progress and rewrites the count.
 * That count belongs to one day, so several tests store a count under day 1 while the user is on
 * day 2.
 */
#include "app/rules/Carnival.h"
#include "app/rules/LocalData.h"
#include "app/rules/RechargeChecks.h"
#include "app/rules/StageNavigation.h"
#include "rules/RulesTest.h"

namespace ms {
namespace {

using namespace PublicMethod;
using Type = db::CarnivalType;

class Events : public RulesTest {
protected:
    Events() {
        // The colon is left out of the folder name, so the local file lies under QQ42.
        user.userID = "QQ:42";
        user.carnivalDay = 2;
    }

    // The rows and the user's group must be in place before disposeServerTask() runs. The group is
    // appended, so one that a test added earlier stays in front.
    void openCarnival(const std::vector<db::CarnivalTask>& tasks) {
        database.carnivalMain = {{2, {{}}}};
        CarnivalGroup& group = user.carnivalTable[2].emplace_back();
        for (const db::CarnivalTask& task : tasks) {
            database.carnival.put(task.code, task);
            database.carnivalMain[0].carnivalGroup[0].push_back(task.code);
            group.taskData.push_back({task.code});
        }
        disposeServerTask(user, database, 2);
    }

    int shown(std::size_t task) { return user.carnivalTable[2][0].taskData[task].progress; }
    // Needs a count that was saved before; value() throws when load() finds none.
    int stored() { return localData::load(files, user).value().num; }

    TemporaryDir folder;
    Files files{{}, folder.path()};
};

TEST_F(Events, CarnivalFollowsUnclaimedTasksOnceTheirListHasCome) {
    // There is no task list yet, so the update must not create the local file.
    updateCarnivalTask(user, database, files, Type::endlessWave, 15);
    EXPECT_FALSE(localData::load(files, user));

    openCarnival({{.code = "wave", .type = Type::endlessWave, .carnivalNum = {15}},
                  {.code = "items", .type = Type::equipment, .carnivalNum = {2, 2}},
                  {.code = "elite", .type = Type::eliteStage, .carnivalNum = {small::elite(1)}}});
    updateCarnivalTask(user, database, files, Type::endlessWave, 15);
    updateCarnivalTask(user, database, files, Type::endlessWave, 12);
    give("sword1");
    give("sword2");
    updateCarnivalTask(user, database, files, Type::equipment);
    // The wave of 12 does not lower the 15 reached before. Only the wave task is complete, so the
    // stored count is 1.
    EXPECT_EQ(std::tuple(shown(0), shown(1), stored()), std::tuple(15, 1, 1));

    user.eliteTask[small::elite(1)].star[0] = true;
    updateCarnivalTask(user, database, files, Type::eliteStage);
    EXPECT_EQ(std::tuple(shown(2), stored()), std::tuple(1, 2));

    // The claim takes the count from 2 to 1, and the later wave of 30 no longer moves the claimed
    // task.
    noteCarnivalClaim(user, files, "wave");
    updateCarnivalTask(user, database, files, Type::endlessWave, 30);
    EXPECT_EQ(std::tuple(shown(0), stored()), std::tuple(15, 1));
}

TEST_F(Events, AStageTaskIsClaimableOnceItsStageHasAStar) {
    // This group comes before the one that openCarnival() appends, and its 9 is the level progress
    // checked below. The 2 of the stage task gives way to 0, because its stage has no star yet.
    user.carnivalTable[2].emplace_back().taskData = {{"stage", 2}, {"level", 9}};
    openCarnival({{.code = "stage", .type = Type::stage, .carnivalNum = {small::stage(1)}},
                  {.code = "level", .type = Type::generalsAtLevel, .carnivalNum = {5, 1}}});
    EXPECT_EQ(user.carnivalTask->front().progress, 0) << "a stage is passed, 1, or not";
    EXPECT_EQ(user.carnivalTask->back().progress, 9);
    // Counts the tasks that can be claimed: first the level task alone, then both once the stage
    // is cleared, then one again when the level task is listed as claimed.
    EXPECT_EQ(CarnivalIsGet(user, database), 1);
    small::clearStages(user, 1);
    EXPECT_EQ(CarnivalIsGet(user, database), 2);
    user.carnivalCodes = {"level"};
    EXPECT_EQ(CarnivalIsGet(user, database), 1);

    user.carnivalTable.clear();
    EXPECT_EQ(CarnivalIsGet(user, database), 0);
    starter().lv = 5;
    updateCarnivalTask(user, database, files, Type::generalsAtLevel);
    EXPECT_EQ(user.carnivalTask->back().progress, 9) << "no rule runs without today's table";
}

TEST_F(Events, TheFirstBattleCountsAsPassedOnceItIsDone) {
    // Three stars are not enough for this stage; initialTask decides.
    user.task[kFirstBattleStage] = {.id = kFirstBattleStage, .star = {true, true, true}};
    EXPECT_FALSE(clearance(user, kFirstBattleStage));
    user.initialTask = true;
    EXPECT_TRUE(clearance(user, kFirstBattleStage));
}

TEST_F(Events, YesterdaysCountIsCarriedOverOnce) {
    localData::save(files, user, {.day = 1, .num = 3});
    openCarnival({{.code = "level", .type = Type::playerLevel, .carnivalNum = {1}}});
    updateCarnivalTask(user, database, files, Type::playerLevel);
    // The 3 left from day 1 and today's one complete task make 4. The second update writes today's
    // 1 alone, so the old count is not added twice.
    EXPECT_EQ(stored(), 4);
    updateCarnivalTask(user, database, files, Type::playerLevel);
    EXPECT_EQ(files.readLocal("QQ42/localData.txt"), R"({"carnivalNum":{"day":2,"num":1}})");

    // An empty file, broken JSON and a value of the wrong shape all count as no stored count, not
    // as an error to throw.
    for (const char* damaged : {"", "{", "[1]", R"({"carnivalNum":7})"}) {
        files.writeLocal("QQ42/localData.txt", damaged);
        EXPECT_FALSE(localData::load(files, user)) << damaged;
    }
}

TEST_F(Events, AClaimLowersTodaysCountEvenBelowNothing) {
    localData::save(files, user, {.day = 2, .num = 1});
    noteCarnivalClaim(user, files, "first");
    EXPECT_EQ(stored(), 0);
    noteCarnivalClaim(user, files, "second");
    EXPECT_EQ(stored(), -1);
    // With a count of another day in the file, the claim neither lowers the 4 nor goes below zero:
    // today starts at 0.
    localData::save(files, user, {.day = 1, .num = 4});
    noteCarnivalClaim(user, files, "third");
    EXPECT_EQ(stored(), 0) << "yesterday's count is not today's";
    EXPECT_EQ(user.carnivalCodes, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(Events, RechargeGiftsAreReadyByHourDayAndLevel) {
    using enum db::EventType;
    database.giftRecharge = {{.id = 1, .type = mealEnergy, .energyTime = db::HourSpan{11, 13}},
                             {.id = 4, .type = mealEnergy, .energyTime = db::HourSpan{17, 19}},
                             {.id = 2, .type = loginReward, .giftsLv = 3},
                             {.id = 3, .type = growthFund, .growthFund = {{10}, {20}}}};
    user.rechargeActivity = {{4, {}}, {5, {}}, {6, {.ids = {0}, .info = {{3, 0}}}}};
    const auto ready = [&](db::EventType type, int hour = 0, int minute = 0) {
        return updateActivityTask(user, database, type, {.hour = hour, .minute = minute});
    };

    // A meal stays open through the first minute after its closing hour: 13:01 is still ready,
    // 13:02 is not.
    const std::tuple<int, int, bool> meals[] = {{11, 0, true},   {12, 30, true}, {13, 1, true}, {13, 2, false},
                                                {10, 59, false}, {14, 0, false}, {19, 0, true}};
    for (const auto& [hour, minute, expected] : meals) EXPECT_EQ(ready(mealEnergy, hour, minute), expected) << hour;
    // With gift 1 listed, the midday meal is used up, while gift 4 can still be taken in the
    // evening.
    user.rechargeActivity[4].ids = {1};
    EXPECT_FALSE(ready(mealEnergy, 12));
    EXPECT_TRUE(ready(mealEnergy, 18));
    for (const auto& [days, expected] : {std::pair{2, false}, {5, true}, {8, false}}) {
        user.accumulDay = days;
        EXPECT_EQ(ready(loginReward), expected) << days;
    }
    // Level 20 alone does not open the fund; its num must be 1 as well. At level 15 the step for
    // level 10 is reached but already listed in ids as 0, and the step for 20 is still out of
    // reach.
    user.lv = 20;
    EXPECT_FALSE(ready(growthFund));
    user.rechargeActivity[6].info[0].num = 1;
    EXPECT_TRUE(ready(growthFund));
    user.lv = 15;
    EXPECT_FALSE(ready(growthFund));
}

}  // namespace
}  // namespace ms
