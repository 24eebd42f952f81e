#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/MissionRows.h"
#include "app/db/StageRows.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/results/Results.h"
#include "app/user/Progress.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"

namespace ms {
namespace {

/// On the hub after the first battle, the first stage's win box shown straight from its result.
class WinBoxTest : public testing::Test {
protected:
    WinBoxTest() { journey.play("admin skip-tutorial \n login 关云长 \n until scene MainScene"); }

    BattleResult won(int stars) const {
        BattleResult result{.stage = app.db().taskInfo.findById(kFirstCampaignStage)};
        for (int star = 0; star < stars; ++star) result.stars[star] = true;
        return result;
    }

    /// The progress of the first open mission that listens to the code.
    int progressOf(TaskCode code) const {
        for (const Mission& mission : app.user().task_info) {
            const db::Mission* row = app.db().tasks2.find(mission.id);
            if (row && row->type == static_cast<int>(code)) return mission.speed;
        }
        ADD_FAILURE() << "no open mission listens to " << static_cast<int>(code);
        return 0;
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(WinBoxTest, AWinCountsForTheMissionsAsTheBoxIsBuiltAndOnceWhateverTheServerSays) {
    // The first stage's own mission, and the stars gained.
    const auto counts = [this] {
        return std::pair{progressOf(TaskCode::namedStageWon), progressOf(TaskCode::starsGained)};
    };
    const auto [wins, stars] = counts();
    rig.allowTimeouts();
    rig.freezeServer();
    showWin(app, won(3));
    EXPECT_EQ(counts(), std::pair(wins + 1, stars + 3)) << "before any answer";
    rig.thawServer();
    // The stage was never entered, so the server refuses the result; the box still shows, and nothing more counts.
    journey.play("until node banner \n tap ok");
    EXPECT_EQ(counts(), std::pair(wins + 1, stars + 3));
}

}  // namespace
}  // namespace ms
