#include "app/rules/Carnival.h"
#include "app/rules/LocalData.h"
#include "app/rules/RechargeChecks.h"
#include "rules/RulesTest.h"

namespace ms {
namespace {

using namespace PublicMethod;
using Type = db::CarnivalType;

class Events : public RulesTest {
protected:
    Events() {
        user.userID = "QQ:42";
        user.carnivalDay = 2;
    }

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
    int stored() { return localData::load(files, user).value().num; }

    TemporaryDir folder;
    Files files{{}, folder.path()};
};

TEST_F(Events, CarnivalFollowsUnclaimedTasksOnceTheirListHasCome) {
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
    EXPECT_EQ(std::tuple(shown(0), shown(1), stored()), std::tuple(15, 1, 1));

    user.eliteTask[small::elite(1)].star[0] = true;
    updateCarnivalTask(user, database, files, Type::eliteStage);
    EXPECT_EQ(std::tuple(shown(2), stored()), std::tuple(1, 2));

    noteCarnivalClaim(user, files, "wave");
    updateCarnivalTask(user, database, files, Type::endlessWave, 30);
    EXPECT_EQ(std::tuple(shown(0), stored()), std::tuple(15, 1));
}

TEST_F(Events, YesterdaysCountIsCarriedOverOnce) {
    localData::save(files, user, {.day = 1, .num = 3});
    openCarnival({{.code = "level", .type = Type::playerLevel, .carnivalNum = {1}}});
    updateCarnivalTask(user, database, files, Type::playerLevel);
    EXPECT_EQ(stored(), 4);
    updateCarnivalTask(user, database, files, Type::playerLevel);
    EXPECT_EQ(files.readLocal("QQ42/localData.txt"), R"({"carnivalNum":{"day":2,"num":1}})");

    for (const char* damaged : {"", "{", "[1]", R"({"carnivalNum":7})"}) {
        files.writeLocal("QQ42/localData.txt", damaged);
        EXPECT_FALSE(localData::load(files, user)) << damaged;
    }
}

TEST_F(Events, RechargeGiftsAreReadyByHourDayAndLevel) {
    using enum db::EventType;
    database.giftRecharge = {{.id = 1, .type = mealEnergy, .energyTime = db::HourSpan{11, 13}},
                             {.id = 2, .type = loginReward, .giftsLv = 3},
                             {.id = 3, .type = growthFund, .growthFund = {{10}, {20}}}};
    user.rechargeActivity = {{4, {}}, {5, {}}, {6, {.ids = {0}, .info = {{3, 0}}}}};
    const auto ready = [&](db::EventType type, int hour = 0, int minute = 0) {
        return updateActivityTask(user, database, type, {.hour = hour, .minute = minute});
    };

    EXPECT_TRUE(ready(mealEnergy, 11) && ready(mealEnergy, 13, 1));
    EXPECT_FALSE(ready(mealEnergy, 10, 59) || ready(mealEnergy, 13, 2));
    for (const auto& [days, expected] : {std::pair{2, false}, {5, true}, {8, false}}) {
        user.accumulDay = days;
        EXPECT_EQ(ready(loginReward), expected) << days;
    }
    user.lv = 20;
    EXPECT_FALSE(ready(growthFund));
    user.rechargeActivity[6].info[0].num = 1;
    EXPECT_TRUE(ready(growthFund));
    user.lv = 15;
    EXPECT_FALSE(ready(growthFund));
}

}  // namespace
}  // namespace ms
