#include <gmock/gmock.h>

#include "app/common/Button.h"
#include "app/common/Panel.h"
#include "app/common/Tab.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/scenes/expedition/ChestRewards.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Audio.h"
#include "support/NodeWalk.h"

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
    journey.play("admin expedition 1 0 \n tap chest \n until text 宝箱已经打开过了 \n until no node loading \n tap ok");
    EXPECT_FALSE(chest().enabled());
    journey.play("admin expedition 1 1 \n drag 900 300 300 300 \n wait 1 \n drag 300 300 900 300 \n wait 1");
    EXPECT_TRUE(chest().enabled());
    journey.play("tap chest \n until node rewards");
    EXPECT_EQ(app.user().expedition->battleIndex, 2);
}

// The guard stood after a chest stands still and answers even while the page snaps back; the popup and the rules view
// stand whole at once and go with their buttons.
TEST_F(ExpeditionScreen, TheNextGuardAnswersWhileThePageMovesAndItsPopupGoesAtOnce) {
    const auto touchNow = [&](Vec2 from, Vec2 to) {
        engine().touch(TouchPhase::began, from, 0);
        rig.step();
        engine().touch(TouchPhase::moved, to, 0);
        rig.step();
        engine().touch(TouchPhase::ended, to, 0);
        rig.step();
    };
    const auto tapNow = [&](const char* target) {
        const Vec2 at = ScreenReader::placeOf(ScreenReader::reachable(target));
        touchNow(at, at);
    };
    journey.play("tap chest \n until node rewards \n wait 1 \n tap rewards/close \n wait 1 \n until node guard");
    const double still = app.scene().find("guard")->scale().x;
    journey.play("wait 0.5");
    EXPECT_EQ(app.scene().find("guard")->scale().x, still) << "the guard stands still";
    // A short drag lets the page snap back, which takes a few frames; the guard is tapped in the first of them.
    const Vec2 guard = ScreenReader::placeOf(ScreenReader::reachable("guard"));
    engine().touch(TouchPhase::began, {900, 300}, 0);
    rig.step();
    engine().touch(TouchPhase::moved, {860, 300}, 0);
    rig.step();
    engine().touch(TouchPhase::ended, {860, 300}, 0);
    engine().touch(TouchPhase::began, guard, 1);
    engine().touch(TouchPhase::ended, guard, 1);
    rig.step();
    const Node* popup = app.scene().find("guardPopup");
    ASSERT_TRUE(popup) << "the guard stood after the chest waits for no slide";
    EXPECT_DOUBLE_EQ(popup->scale().x, 1.0);
    journey.play("wait 0.5");
    tapNow("guardPopup/close");
    EXPECT_FALSE(app.scene().find("guardPopup"));

    tapNow("rules");
    ASSERT_TRUE(app.scene().find("rulesPanel"));
    EXPECT_DOUBLE_EQ(app.scene().find("rulesPanel")->scale().x, 1.0);
    tapNow("rulesPanel/close");
    EXPECT_FALSE(app.scene().find("rulesPanel"));
}

TEST_F(ExpeditionScreen, OnlyTheArrowsSoundAsTheyTurnThePageAndASwipeIsSilent) {
    const std::string turn = app.db().musicData->path("select", "drag");
    const int before = engine().audio().timesPlayed(turn);
    journey.play("drag 900 300 300 300 \n wait 1");
    EXPECT_EQ(engine().audio().timesPlayed(turn), before);
    journey.play("tap left \n wait 1");
    EXPECT_EQ(engine().audio().timesPlayed(turn), before + 1);
}

// The chest's haul pops up on its own panel, untitled and silent, with a congratulation, and counts in "x" and digit
// pictures; only equipment wears stars, and it is not counted.
TEST_F(ExpeditionScreen, AChestsHaulCountsInPictures) {
    const std::string fanfare = app.db().musicData->path("task", "gainAward");
    const int before = engine().audio().timesPlayed(fanfare);
    journey.play("tap chest \n until node rewards \n wait 0.3");
    const Node& popup = *app.scene().find("rewards");
    EXPECT_EQ(engine().audio().timesPlayed(fanfare), before);
    const auto* panel = dynamic_cast<const Sprite*>(popup.find("panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->picture()->path, "data/equipShop/popbase.png");
    EXPECT_NE(popup.find("celebration"), nullptr);
    int counted = 0;
    for (const Node* child : popup.children()) {
        EXPECT_EQ(dynamic_cast<const TitlePlaque*>(child), nullptr);
        const auto* cell = dynamic_cast<const GoodsIco*>(child);
        if (!cell) continue;
        const Node* count = cell->find("count");
        EXPECT_EQ(cell->find("amount"), nullptr);
        if (cell->reward().kind == RewardKind::equipment) {
            EXPECT_EQ(count, nullptr);
            continue;
        }
        ASSERT_NE(count, nullptr);
        ++counted;
        EXPECT_EQ(count->shownText(), "x" + std::to_string(cell->reward().count));
        const auto* mark = dynamic_cast<const Sprite*>(count->children().front());
        EXPECT_EQ(mark->picture()->path, "data/firstRecharge/x.png");
    }
    EXPECT_GT(counted, 0);
}

// The frame's rim covers the map's window from x 1190 and y 512 on: no stage's name plate reaches under it.
// The map stands in the frame of the screen, under the buttons.
TEST_F(ExpeditionScreen, TheMapStandsInItsFrame) {
    const auto* box = dynamic_cast<const Sprite*>(app.scene().find("box"));
    ASSERT_TRUE(box && box->picture());
    EXPECT_EQ(box->picture()->path, "data/common/generalbg.png");
    EXPECT_DOUBLE_EQ(box->boundsInScene().y, 0) << "its foot on the screen's bottom edge";
    EXPECT_TRUE(ScreenReader::drawnAbove(*app.scene().find("rules"), *box));
}

// The page dots' row stands on its lower left corner, 33 px a page left of the middle and 25 back, on y 58; its first
// dot 5 px in.
TEST_F(ExpeditionScreen, ThePageDotsStandFromTheirRowsLowerLeftCorner) {
    const std::vector<const Tab*> rows = allUnder<Tab>(app.scene());
    ASSERT_EQ(rows.size(), 1u);
    const Tab& dots = *rows.front();
    const int pages = dots.getItemCount();
    ASSERT_GT(pages, 1);
    const Rect row = dots.boundsInScene();
    EXPECT_DOUBLE_EQ(row.x, 640 - pages * 33 / 2.0 + 25 + 5);
    EXPECT_DOUBLE_EQ(row.y, 58);
}

// A page is its map picture with the stages on it, and no road of its own.
TEST_F(ExpeditionScreen, APageShowsItsMapPictureAlone) {
    const Node* page = app.scene().find("page");
    ASSERT_TRUE(page);
    const std::vector<std::string> pictures = picturesOf(*page);
    EXPECT_THAT(pictures, testing::Contains("data/select/map1.png"));
    for (const std::string& picture : pictures) {
        const bool own = picture == "data/select/map1.png" || picture.starts_with("data/army/build/") ||
                         picture.starts_with("data/expedition/boxOpen") || picture.starts_with("data/icon/hero/");
        EXPECT_TRUE(own) << picture;
    }
}

TEST_F(ExpeditionScreen, EveryStagesNamePlateStandsInsideTheMapsFrame) {
    constexpr double kRimRight = 1190;
    constexpr double kRimTop = 512;
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) journey.play("tap right \n wait 1");
        for (int stage = (page - 1) * 5 + 1; stage <= page * 5; ++stage) {
            const Node* icon = app.scene().find("stage" + std::to_string(stage));
            ASSERT_TRUE(icon) << stage;
            const Rect plate = icon->find("plate")->boundsInScene();
            EXPECT_LE(plate.right(), kRimRight) << stage;
            EXPECT_LE(plate.top(), kRimTop) << stage;
        }
    }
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
