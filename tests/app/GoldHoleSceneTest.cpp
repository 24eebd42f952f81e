#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/platform/Audio.h"

namespace ms {
namespace {

/// The mine's strip holds five generals still, and scrolls more within its ends.
class MineStrip : public testing::Test {
protected:
    void dispatch(int generals) {
        std::string script = "admin skip-tutorial \n admin unlock-all \n login 黄承彦 \n until scene MainScene \n";
        const char* codes[] = {"liubei_101_1", "guanyu_101_1", "zhaoyun_101_1", "huangzhong_101_1", "zhugeliang_101_1"};
        for (int k = 1; k < generals; ++k) script += fmt::format("admin grant {} \n", codes[k - 1]);
        script += "tap goldHole \n until scene GoldHoleScene \n tap dispatch \n until node heroSelect \n";
        for (int k = 1; k <= generals; ++k) script += fmt::format("tap heroSelect/hero#{} \n", k);
        script += "tap ok \n until node worker";
        journey.play(script);
    }

    /// Where the row stands after a long drag to the left.
    double rowAfterDragLeft() {
        journey.play("drag 900 140 200 140 \n wait 1");
        return app.scene().find("crew")->x();
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(MineStrip, FiveGeneralsStayPut) {
    dispatch(5);
    EXPECT_NEAR(rowAfterDragLeft(), 0, 1e-6);
}

TEST_F(MineStrip, SixGeneralsScrollAndSpringBackToTheirLastOne) {
    dispatch(6);
    // Six icons 120 apart in a window of 610.
    EXPECT_NEAR(rowAfterDragLeft(), 610 - 6 * 120, 1e-6);
    journey.play("drag 400 140 1000 140 \n wait 1");
    EXPECT_NEAR(app.scene().find("crew")->x(), 0, 1e-6);
}

// Moves below the strip leave the row alone, and a touch that began there moves it once over the strip; dragged past
// its end, it is put back there at once.
TEST_F(MineStrip, OnlyMovesOverTheStripCountAndThePutBackIsImmediate) {
    dispatch(6);
    journey.play("drag 900 60 200 60 \n wait 1");
    EXPECT_NEAR(app.scene().find("crew")->x(), 0, 1e-6);
    journey.play("drag 900 30 860 140 \n wait 1");
    EXPECT_LT(app.scene().find("crew")->x(), 0);

    engine().touch(TouchPhase::began, {900, 140});
    rig.step();
    for (double x = 850; x >= 200; x -= 50) {
        engine().touch(TouchPhase::moved, {x, 140});
        rig.step();
    }
    engine().touch(TouchPhase::ended, {200, 140});
    rig.step();
    EXPECT_NEAR(app.scene().find("crew")->x(), 610 - 6 * 120, 1e-6);
}

/// The generals of the picker's grid, in its order.
void gridOrder(const Node& node, std::vector<int>& indices) {
    if (const auto* icon = dynamic_cast<const HeroIcon*>(&node); icon && node.name() == "hero")
        indices.push_back(icon->hero().index);
    for (const Node* child : node.children()) gridOrder(*child, indices);
}

TEST_F(MineStrip, TheChoiceGoesInTheGridsOrderWhateverTheOrderOfTheTaps) {
    journey.play(R"(admin skip-tutorial
        admin unlock-all
        login 黄承彦
        until scene MainScene
        admin grant liubei_101_1
        admin grant guanyu_101_1
        tap goldHole
        until scene GoldHoleScene
        tap dispatch
        until node heroSelect
        tap heroSelect/hero#3
        tap heroSelect/hero#1
        tap heroSelect/hero#2)");
    std::vector<int> grid;
    gridOrder(*app.scene().find("heroSelect"), grid);
    ASSERT_EQ(grid.size(), 3u);
    journey.play("tap ok \n until node worker \n wait 1");
    EXPECT_EQ(app.user().heroIndexList, grid);
}

/// The mine of a player with one general to send, and the picker open with him ticked.
class MineDispatch : public testing::Test {
protected:
    MineDispatch() {
        journey.play(R"(admin skip-tutorial
            admin unlock-all
            login 黄承彦
            until scene MainScene
            tap goldHole
            until scene GoldHoleScene
            tap dispatch
            until node heroSelect
            tap heroSelect/hero#1)");
    }

    std::string output() const { return app.scene().find("output")->shownText(); }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// The strip and the output wait for the server: the choice shows when it is taken, with its output kept.
TEST_F(MineDispatch, TheStripChangesOnlyWhenTheServerTakesTheChoice) {
    const std::string idle = output();
    journey.play("server freeze \n tap ok \n wait 1");
    EXPECT_EQ(app.scene().find("worker"), nullptr);
    EXPECT_EQ(output(), idle);
    rig.thawServer();
    journey.play("until node worker");
    EXPECT_NE(output(), idle);
    EXPECT_GT(app.user().produce_h, 0);
}

// The mine's work plays while a general is in it and goes when the last one is called back.
TEST_F(MineDispatch, TheWorkPlaysWhileSomeoneIsInTheMine) {
    EXPECT_EQ(app.scene().find("work"), nullptr);
    journey.play("tap ok \n until node worker");
    const auto* work = dynamic_cast<const ArmatureNode*>(app.scene().find("work"));
    ASSERT_TRUE(work);
    EXPECT_TRUE(work->playing());
    EXPECT_TRUE(work->hasSlot("pickLeft")) << "the mine's own work, not the hub's building";
    journey.play("tap dispatch \n until node heroSelect \n tap heroSelect/hero#1 \n tap ok \n until no node worker");
    EXPECT_EQ(app.scene().find("work"), nullptr);
}

// Without an answer the strip keeps the generals that the mine holds.
TEST_F(MineDispatch, ATimeoutKeepsTheDispatchedSet) {
    const std::string idle = output();
    journey.play("server silent \n tap ok \n until timeout \n wait 1");
    EXPECT_EQ(app.scene().find("worker"), nullptr);
    EXPECT_EQ(output(), idle);
    EXPECT_TRUE(app.user().heroIndexList.empty());
}

// A full mine says so only by its digits, and its harvest is the bar, the coins and the button: no words and no chime.
TEST(MineHarvest, AFullMineIsCollectedWithoutWordsOrAChime) {
    Rig rig;
    Journey journey{rig};
    journey.play(R"(admin skip-tutorial
        admin unlock-all
        login 黄承彦
        until scene MainScene
        admin mine-gold 100000
        tap goldHole
        until scene GoldHoleScene
        expect text 500/500
        expect no text 矿洞已满，请及时收获)");
    const std::string chime = rig.app().db().musicData->path("goldbug", "goldConvert");
    const int before = engine().audio().timesPlayed(chime);
    journey.play("tap harvest \n wait 1 \n expect text 0/500 \n expect no text \"金币 +500\" \n wait 4");
    EXPECT_EQ(engine().audio().timesPlayed(chime), before);
    EXPECT_EQ(rig.app().user().produce, 0);
}

}  // namespace
}  // namespace ms
