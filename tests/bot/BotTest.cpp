#include <gtest/gtest.h>

#include "bot/Bot.h"
#include "engine/base/Log.h"
#include "support/Content.h"

namespace ms::bot {
namespace {

TEST(Bot, NewAccountClearsTheFirstStagesOnItsFirstDayWithEnergyAlone) {
    setLogSink([](std::string_view) {});
    Bot bot(testDatabase(), {.seed = 3, .days = 1, .lastStage = 5});
    const std::vector<DayReport> days = bot.run();
    setLogSink(nullptr);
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

}  // namespace
}  // namespace ms::bot
