/*
 * Follows single deeds from the moment they are done to the server's mission list. For each deed
 * the test reads the mission's count, plays the deed, and expects exactly one more both before and
 * after the board is opened. The deeds share one login and run one after another, so each round
 * has to end back in the main scene.
 */
#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/rules/MissionProgress.h"
#include "app/user/User.h"
#include "drive/Journey.h"

namespace ms {
namespace {

class MissionCounters : public testing::Test {
protected:
    MissionCounters() {
        journey.play(
            "admin skip-tutorial \n admin unlock-all \n login 庞士元 \n until scene MainScene \n"
            "admin level 20");
    }

    int progressOf(int missionId) {
        // Gives -1 for a mission the player does not hold, which keeps it apart from one held with
        // a count of 0.
        const auto& missions = app.user().task_info;
        const auto mission = std::ranges::find(missions, missionId, &Mission::id);
        return mission == missions.end() ? -1 : mission->speed;
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// The board counts a deed as soon as it is done, and the server's list, which the board fetches, says the same.
TEST_F(MissionCounters, ADeedCountsOnTheBoardAtOnceAndStaysCountedWhenTheBoardAsksTheServer) {
    // Each deed starts in the main scene and must end one step away from it, because the loop
    // returns with a single tap on back.
    const struct {
        int mission;
        const char* deed;
    } deeds[] = {
        {10071,
         "tap equipLottery \n until scene LotteryScene \n tap goldOne \n until node recruit \n wait 4 \n"
         "tap 640 360 \n tap resultOk \n wait 1"},
        {10001,
         "tap friends \n until scene FriendScene \n tap recommend \n until node playerRow \n tap addFriend \n"
         "until text 已添加 \n tap back \n until scene FriendScene \n until node give \n tap give \n until text "
         "已赠送"},
        {10141, "admin mine-gold 100 \n tap goldHole \n until scene GoldHoleScene \n tap harvest \n wait 1"},
    };
    for (const auto& [mission, deed] : deeds) {
        const int before = progressOf(mission);
        ASSERT_GE(before, 0) << mission;
        journey.play(deed);
        // A count of 0 must read 1 here and still 1 after the board has opened; 2 would mean that
        // client and server had both added the deed.
        EXPECT_EQ(progressOf(mission), before + 1) << mission << " on the board at once";
        journey.play("tap back \n until scene MainScene \n tap missions \n until node mission \n wait 1");
        EXPECT_EQ(progressOf(mission), before + 1) << mission << " in the server's list";
        journey.play("tap back \n until scene MainScene");
    }
}

}  // namespace
}  // namespace ms
