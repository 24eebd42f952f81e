#include <gtest/gtest.h>

#include "app/core/MyApp.h"
#include "app/scenes/shared/Newbie.h"
#include "app/user/User.h"
#include "drive/Journey.h"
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

// A battle asks at each wave with its stage and wave, the win box with the stage alone, once the win is recorded. A
// step meant for the win box must not stop a replayed stage at its first wave.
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
         {Case{1, false, 2, true}, Case{1, false, 3, false}, Case{1, false, {}, false}, Case{2, false, {}, false},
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

/// Whether the tutorial's pointer, where it stands now, touches the control of that name.
bool pointsAt(const Node& scene, std::string_view control) {
    const Node* finger = scene.find("finger");
    const Node* target = scene.find(control);
    return finger && target && target->hitTest(finger->parent()->node2scene(finger->position()));
}

// The guide's hand on a win box points at the way back to the city, after the first battle and after a stage.
TEST(TutorialStep, TheHandOnAWinBoxPointsAtItsBackButton) {
    Rig rig;
    Journey journey{rig};
    const auto road = [&](std::initializer_list<const char*> steps) {
        for (const char* step : steps) journey.playFile(std::string("tests/journeys/newcomer/") + step + ".journey");
    };
    road({"login", "step1", "step2", "step3", "step4", "step5", "step6", "step7", "step8"});
    EXPECT_TRUE(pointsAt(rig.app().scene(), "back")) << "the first battle's win box";
    road({"step9", "step10", "step11", "step12", "step13"});
    EXPECT_TRUE(pointsAt(rig.app().scene(), "back")) << "the first stage's win box";
}

}  // namespace
}  // namespace ms
