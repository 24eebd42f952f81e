#include <gtest/gtest.h>

#include "app/scenes/shared/Newbie.h"
#include "app/user/User.h"
#include "support/Content.h"

namespace ms {
namespace {

constexpr int kStage = kFirstCampaignStage;

db::NewbieStep stepAt(int code, db::NewbieTrigger trigger, db::StageWave condition) {
    return {.code = code,
            .next = code + 1,
            .trigger_Scene = "Stage",
            .trigger_type = trigger,
            .trigger_Conditions = condition};
}

// A battle asks at each wave with its stage and wave, the win box with the stage alone. A step meant for the win box
// must not stop a replayed stage at its first wave.
TEST(TutorialStep, EachStepIsDueWhereItBelongs) {
    Database database = testDatabase();
    database.newbieCfg = {stepAt(1, db::NewbieTrigger::pausedBattle, {kStage, 2}),
                          stepAt(2, db::NewbieTrigger::progress, {kStage, {}})};
    User user;
    struct Case {
        int step;
        bool cleared;
        std::optional<int> wave;
        bool due;
    };
    for (const Case& c :
         {Case{1, false, 2, true}, Case{1, false, 3, false}, Case{1, false, {}, false}, Case{2, false, {}, true},
          Case{2, true, {}, true}, Case{2, false, 1, false}, Case{2, true, 1, false}}) {
        user.newbie = c.step;
        user.task.clear();
        if (c.cleared) user.task[kStage] = {.id = kStage, .star = {true, false, false}};
        EXPECT_EQ(Newbie::IsAddNewbie(user, database, kStage, c.wave), c.due)
            << "step " << c.step << " wave " << c.wave.value_or(0) << (c.cleared ? " cleared" : "");
    }
    user.newbie = 2;
    EXPECT_FALSE(Newbie::IsAddNewbie(user, database, kStage + 1));
}

}  // namespace
}  // namespace ms
