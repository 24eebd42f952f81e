/*
 * Checks the rules behind three growth screens without opening them: free-draw countdowns, talent
 * value texts, and the target and width of the experience bar. The draw tests pass the clock in as
 * a plain number, so no waiting is needed. The talent test reads rows from the shared test
 * database, so its expected texts depend on that content.
 */
#include <gmock/gmock.h>

#include "app/db/SkillRows.h"
#include "app/scenes/draws/FreeDraws.h"
#include "app/scenes/profile/ExpBar.h"
#include "app/scenes/talents/TalentText.h"
#include "app/user/User.h"
#include "support/Content.h"

namespace ms {
namespace {

TEST(FreeDraws, TheCountdownShowsDaysOnlyPastADayAndCutsItsSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // At 88200 s the text still reads 24:30:00, and at 90000 s it reads one day and 01:00:00. The
    // 59.9 case shows that fractions are cut, not rounded up to a minute.
    for (const auto& [seconds, text] :
         {Case{604800, "7天00:00:00后免费"}, Case{24 * 3600 + 1800, "24:30:00后免费"},
          Case{25 * 3600, "1天01:00:00后免费"}, Case{59.9, "00:00:59后免费"}, Case{0, "00:00:00后免费"}}) {
        EXPECT_EQ(freeDrawText(seconds), text) << seconds;
    }
}

TEST(FreeDraws, AChestFollowsTheFirstEntryOfItsOwnRangeAndAFreshTimeMakesItsEntry) {
    // The remaining times count from 1000, so 300 s for entry 2001 leaves 200 at time 1100.
    FreeDraws draws({{2001, 300}, {3002, 50}}, 1000);
    EXPECT_EQ(draws.entryFor(2000), 2001);
    EXPECT_EQ(draws.entryFor(3000), 3002);
    EXPECT_EQ(draws.entryFor(4000), std::nullopt);
    EXPECT_EQ(draws.secondsLeft(2001, 1100), 200);
    EXPECT_EQ(draws.secondsLeft(3001, 1100), std::nullopt);

    draws.restart(3001, 604800, 1100);
    // The restarted 3001 now comes before 3002, which was the chest's entry until then.
    EXPECT_EQ(draws.entryFor(3000), 3001);
}

TEST(FreeDraws, LeavingHandsBackWhatIsLeftAndNothingBelowNothing) {
    const FreeDraws draws({{2001, 300}, {3001, 100}}, 1000);
    // At 1250, 250 s have passed: 300 leaves 50, while 100 would leave -150 and is held at 0.
    EXPECT_EQ(draws.left(1250), (std::map<int, int>{{2001, 50}, {3001, 0}}));
}

TEST(TalentText, ValuesShowAsNumbersOrSharesAndStopAtTheCap) {
    const auto& rows = testDatabase().talent;
    // The id must be in the table, because the found row is dereferenced without a check.
    const auto row = [&](int id) -> const db::TalentRow& { return *std::ranges::find(rows, id, &db::TalentRow::id); };
    EXPECT_EQ(talentValueText(row(1001), 0), "机枪伤害0");
    EXPECT_EQ(talentValueText(row(1001), 5), "机枪伤害9");
    EXPECT_EQ(talentValueText(row(1001), 6), "");
    EXPECT_EQ(talentValueText(row(1002), 1), "射速提升1%");
    EXPECT_EQ(talentValueText(row(1002), 3), "射速提升3%");
    EXPECT_EQ(talentValueText(row(1006), 1), "装甲提升50");
}

TEST(ExpBar, TheTargetIsTheNextLevelsAndTheBarIsNeverASliver) {
    const std::vector<int> needs{0, 5, 12, 30};
    EXPECT_EQ(expTarget(needs, 1), 5);  // entry lv + 1, counted from 1
    EXPECT_EQ(expTarget(needs, 3), 30);
    EXPECT_EQ(expTarget(needs, 4), 30);  // past the end: the level's own
    EXPECT_DOUBLE_EQ(expBarWidth(3, 5, 207), 3.0 / 5 * 207);
    // The plain share would be 0.207 wide, so it is raised to 15. Zero experience still gives an
    // empty bar, and so does a target of 0, which has no share to compute.
    EXPECT_DOUBLE_EQ(expBarWidth(1, 1000, 207), 15);
    EXPECT_DOUBLE_EQ(expBarWidth(9, 5, 207), 207);
    EXPECT_DOUBLE_EQ(expBarWidth(0, 5, 207), 0);
    EXPECT_DOUBLE_EQ(expBarWidth(3, 0, 207), 0);
}

}  // namespace
}  // namespace ms
