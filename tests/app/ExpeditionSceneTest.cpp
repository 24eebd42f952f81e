#include <gmock/gmock.h>

#include "app/common/Button.h"
#include "app/core/MyApp.h"
#include "app/user/User.h"
#include "drive/Journey.h"

namespace ms {
namespace {

/// The expedition map with the first guard beaten and his chest still shut.
class ExpeditionScreen : public testing::Test {
protected:
    ExpeditionScreen() {
        journey.play(
            "admin skip-tutorial \n admin unlock-all \n admin expedition 1 1 \n login 姜伯约 \n"
            "until scene MainScene \n tap expedition \n until scene ExpeditionScene \n until node chest");
    }

    Button& chest() { return *static_cast<Button*>(app.scene().find("chest")); }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(ExpeditionScreen, ARefusedChestCanBeTappedAgain) {
    // The server no longer holds the guard as beaten, so it refuses.
    journey.play("admin expedition 1 0 \n tap chest \n until text 宝箱已经打开过了");
    EXPECT_TRUE(chest().enabled());
    journey.play("tap ok \n admin expedition 1 1 \n tap chest \n until node rewards");
    EXPECT_EQ(app.user().expedition->battleIndex, 2);
}

TEST_F(ExpeditionScreen, AChestTheServerNeverAnswersCanBeTappedAgain) {
    journey.play("server silent \n tap chest");
    EXPECT_FALSE(chest().enabled()) << "one request at a time";
    journey.play("until timeout \n wait 0.5");
    EXPECT_TRUE(chest().enabled());
}

}  // namespace
}  // namespace ms
