#include <gtest/gtest.h>

#include "bot/Bot.h"
#include "engine/base/Log.h"
#include "support/Content.h"

namespace ms::bot {
namespace {

class BotTest : public testing::Test {
protected:
    BotTest() {
        setLogSink([](std::string_view) {});
    }
    ~BotTest() override { setLogSink(nullptr); }
};

TEST_F(BotTest, NewAccountClearsTheFirstStagesOnItsFirstDayWithEnergyAlone) {
    Bot bot(testDatabase(), {.seed = 3, .days = 1, .lastStage = 5});
    const std::vector<DayReport> days = bot.run();
    ASSERT_EQ(days.size(), 1u);
    const DayReport& day = days.front();
    EXPECT_EQ(day.day, 1);
    EXPECT_EQ(day.stage, 5);
    EXPECT_GT(day.level, 1);
    EXPECT_GT(day.power, 0);
    ASSERT_TRUE(day.nextCap.has_value());
    EXPECT_GE(day.energyUsed, day.battles);
    EXPECT_GE(day.battles, day.stage);
}

// Every choice is made on the bot's copy of the record, so it must be the one that the server keeps.
TEST_F(BotTest, KeepsTheRecordThatTheServerKeeps) {
    Bot bot(testDatabase(), {.seed = 5, .days = 1, .lastStage = 15});
    bot.run();
    const User kept = bot.record();
    const User stored = bot.recordOnServer();
    EXPECT_EQ(kept.lv, stored.lv);
    EXPECT_EQ(kept.exp, stored.exp);
    EXPECT_EQ(kept.money, stored.money);
    EXPECT_EQ(kept.diamond, stored.diamond);
    EXPECT_EQ(kept.energy.count, stored.energy.count);
    EXPECT_EQ(kept.heros, stored.heros);
    EXPECT_EQ(kept.teams, stored.teams);
    EXPECT_EQ(kept.equip, stored.equip);
    EXPECT_EQ(kept.gunEquip, stored.gunEquip);
    EXPECT_EQ(kept.talent, stored.talent);
    EXPECT_EQ(kept.currTalent, stored.currTalent);
    EXPECT_EQ(kept.base(), stored.base());
    EXPECT_EQ(kept.locks(), stored.locks());
    EXPECT_EQ(kept.task, stored.task);
    EXPECT_EQ(kept.power, stored.power);
}

}  // namespace
}  // namespace ms::bot
