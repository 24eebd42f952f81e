/*
 * Checks that client and server agree on how sweeps and soul batches count towards missions. Each
 * test plays a journey and then compares the count held by the client before and after the mission
 * board brings the server's list. The order is essential, since opening the board replaces the
 * client's own count as the thing being tested.
 */
#include <gtest/gtest.h>

#include "app/core/MyApp.h"
#include "app/user/User.h"
#include "drive/Journey.h"

namespace ms {
namespace {

constexpr int kStageWins = 10011;
constexpr int kEliteWins = 10021;
constexpr int kGeneralLevelUps = 10081;

// An absent mission gives no value rather than 0, so a comparison with any number fails for it.
std::optional<int> progress(const User& user, int id) {
    const auto held = std::ranges::find(user.task_info, id, &Mission::id);
    return held == user.task_info.end() ? std::nullopt : std::optional(held->speed);
}

/// What the client counted by itself, and then what the server counted, as the mission board's list brings it.
class MissionCounts : public testing::Test {
protected:
    void expectProgress(int id, int speed, const std::string& what) {
        // This must be read before the board opens, while the count is still the client's own.
        EXPECT_EQ(progress(rig_.app().user(), id), speed) << what << ", counted by the client";
        journey_.play("open TaskScene \n until scene TaskScene \n wait 1");
        EXPECT_EQ(progress(rig_.app().user(), id), speed) << what << ", counted by the server";
    }

    Rig rig_;
    Journey journey_{rig_};
};

/// Sweeps the second stage, with energy for ten clears.
std::string sweep(const std::string& button) {
    // The text is cut in two so that the chosen button lands in the line that taps it, before the
    // sweep is confirmed.
    return R"(admin skip-tutorial
admin clear 12
admin level 40
admin set energy 66
login 诸葛亮
until scene MainScene
open SelectScene
wait 1
tap left
wait 1
tap stage2/open
until scene ReadyScene
tap )" + button +
           R"(
tap sweepIt
until node winBox
wait 1)";
}

TEST_F(MissionCounts, ASweepOfANormalStageCountsAsANormalAndAnEliteClear) {
    journey_.play(sweep("sweep"));
    // Read ahead of expectProgress, which opens the board; the same sweep must also show up under
    // the elite mission.
    EXPECT_EQ(progress(rig_.app().user(), kStageWins), 1);
    expectProgress(kEliteWins, 1, "a single sweep");
}

TEST_F(MissionCounts, ARepeatedSweepCountsEachClearAndOneSweep) {
    journey_.play(sweep("repeatSweep"));
    // One repeated sweep adds 1 here but 10 to the stage wins, one for each clear.
    EXPECT_EQ(progress(rig_.app().user(), kEliteWins), 1);
    expectProgress(kStageWins, 10, "ten clears");
}

TEST_F(MissionCounts, EveryBatchOfSoulsCountsAsALevelUpEvenWithoutANewLevel) {
    // The hero stands at level 30 and is still at 30 after the soul is spent, which shows that the
    // batch itself is counted and not a gained level.
    journey_.play(R"(admin skip-tutorial
admin clear 1
admin grant jh_1x_02 8
admin level 40
admin heroes 30
login 张翼德
until scene MainScene
tap gamble
until scene EnlistScene
tap owned#1
until scene EnlistRisePrice
tap levelUp
until node heroUpgrade
tap soul1
wait 1
expect user heros/1/lv = 30)");
    expectProgress(kGeneralLevelUps, 1, "a batch that raised no level");
}

}  // namespace
}  // namespace ms
