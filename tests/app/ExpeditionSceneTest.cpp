#include <gmock/gmock.h>

#include "app/common/Button.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/scenes/expedition/ChestRewards.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/platform/Audio.h"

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

    Control& chest() { return *static_cast<Control*>(app.scene().find("chest")); }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(ExpeditionScreen, ARefusedChestOpensAgainOnceItsPageIsBuiltAnew) {
    // The server no longer holds the guard as beaten, so it refuses.
    journey.play("admin expedition 1 0 \n tap chest \n until text 宝箱已经打开过了 \n tap ok");
    EXPECT_FALSE(chest().enabled());
    journey.play("admin expedition 1 1 \n drag 900 300 300 300 \n wait 1 \n drag 300 300 900 300 \n wait 1");
    EXPECT_TRUE(chest().enabled());
    journey.play("tap chest \n until node rewards");
    EXPECT_EQ(app.user().expedition->battleIndex, 2);
}

TEST_F(ExpeditionScreen, OnlyTheArrowsSoundAsTheyTurnThePageAndASwipeIsSilent) {
    const std::string turn = app.db().musicData->path("select", "drag");
    const int before = engine().audio().timesPlayed(turn);
    journey.play("drag 900 300 300 300 \n wait 1");
    EXPECT_EQ(engine().audio().timesPlayed(turn), before);
    journey.play("tap left \n wait 1");
    EXPECT_EQ(engine().audio().timesPlayed(turn), before + 1);
}

TEST_F(ExpeditionScreen, AChestTheServerNeverAnswersStaysShut) {
    journey.play("server silent \n tap chest \n until timeout \n wait 0.5");
    EXPECT_FALSE(chest().enabled());
}

TEST(ChestPopup, FiveFitOneWideRowAndMoreSplitIntoHalves) {
    struct Case {
        int count;
        Size size;
        std::vector<std::optional<Vec2>> slots;  ///< Of the places 1, 2, ...
    };
    const std::vector<Case> cases{
        {1, {610, 200}, {Vec2{0, -23}, std::nullopt}},
        {4, {680, 200}, {Vec2{-225, -23}, Vec2{-75, -23}, Vec2{75, -23}, Vec2{225, -23}}},
        {5, {840, 200}, {Vec2{-300, -23}, Vec2{-150, -23}, Vec2{0, -23}, Vec2{150, -23}, Vec2{300, -23}}},
        {6, {610, 360}, {Vec2{-150, 65}, Vec2{0, 65}, Vec2{150, 65}, Vec2{-150, -85}, Vec2{0, -85}, Vec2{150, -85}}},
        {7,
         {680, 360},
         {Vec2{-150, 65}, Vec2{0, 65}, Vec2{150, 65}, Vec2{-225, -85}, Vec2{-75, -85}, Vec2{75, -85}, Vec2{225, -85},
          std::nullopt}},
        {9, {840, 360}, {Vec2{-225, 65}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chestPanel(c.count), c.size) << c.count;
        for (std::size_t place = 1; place <= c.slots.size(); ++place)
            EXPECT_EQ(chestSlot(c.count, static_cast<int>(place)), c.slots[place - 1]) << c.count << " @" << place;
    }
    EXPECT_EQ(chestSlot(11, 11), std::nullopt) << "a second row holds five at most";
    EXPECT_EQ(chestSlot(5, 0), std::nullopt);
}

}  // namespace
}  // namespace ms
