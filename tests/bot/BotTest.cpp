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

// What the tutorial and the first stages give, and nothing bought, wins each of the first ten stages at the first try,
// while the levels come a battle or more apart.
TEST_F(BotTest, ANewcomerMeetsEachOfTheFirstTenStagesWithALineupThatWinsIt) {
    constexpr int kStages = 10;
    for (const std::uint64_t seed : {1, 2, 3}) {
        Bot bot(testDatabase(), {.seed = seed, .days = 2, .lastStage = kStages});
        bot.run();
        const std::vector<Attempt>& attempts = bot.attempts();
        ASSERT_GE(attempts.size(), std::size_t{kStages}) << "seed " << seed;
        int level = 1;
        for (int stage = 1; stage <= kStages; ++stage) {
            const Attempt& first = attempts[static_cast<std::size_t>(stage - 1)];
            ASSERT_EQ(first.stage, stage) << "seed " << seed << ": stage " << stage << " was lost first";
            EXPECT_TRUE(first.won) << "seed " << seed << ": stage " << stage << " at power " << first.power
                                   << " against " << first.recommended;
            EXPECT_LE(first.level, level + 1) << "seed " << seed << ": levels leapt before stage " << stage;
            level = first.level;
        }
    }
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
