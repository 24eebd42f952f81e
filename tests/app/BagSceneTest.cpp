#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/net/messages/PossessionState.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace ms {
namespace {

TEST(BagScene, FreeForgesThatArriveInTheBagAreKeptAndOpenTheExchangeShop) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n login 孙仲谋 \n until scene MainScene \n open BagScene \n until scene BagScene");
    MyApp& app = rig.app();
    app.onMsg(Message(msg::SendFreeEquipForge{.FreeForge = {{.type = 2, .time = 300}, {.type = 5, .time = 0}}}));
    journey.play("until scene ExchangeShopScene");
    EXPECT_THAT(app.user().FreeForgeEquip, testing::ElementsAre(testing::Pair(2, 300), testing::Pair(5, 0)));
}

// The first cell's anchor stands at (696.5, 390), its frame 13.5 right of and below it, and the row steps by the
// host panel's cell width.
TEST(BagScene, TheGridStandsWhereTheHostPanelLayoutPutsIt) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n admin grant dao_w_1 2 \n login 孙仲谋 \n until scene MainScene \n open BagScene \n"
        "until scene BagScene \n wait 2");
    const Node* first = rig.app().scene().find("cell1");
    const Node* second = rig.app().scene().find("cell2");
    ASSERT_TRUE(first && second);
    const Vec2 at = first->boundsInScene().center();
    EXPECT_DOUBLE_EQ(at.x, 696.5 + 13.5);
    EXPECT_DOUBLE_EQ(at.y, 390 - 13.5);
    EXPECT_DOUBLE_EQ(second->boundsInScene().center().x - at.x, 137);
    // Both scroll hints are the one picture, drawn as it is.
    for (const char* hint : {"lowerHint", "upperHint"}) {
        const auto* bar = dynamic_cast<const Sprite*>(rig.app().scene().find(hint));
        ASSERT_TRUE(bar && bar->picture()) << hint;
        EXPECT_EQ(bar->picture()->path, "data/common/downHit.png") << hint;
        EXPECT_FALSE(bar->isFlippedX() || bar->isFlippedY()) << hint;
    }

    // The side panel's advance recipe is the detail card's strip, at its own size.
    journey.play("tap cell1 \n wait 1");
    // The tapped cell's selection frame lies on its slot, under the item and its name.
    const Node* selection = first->find("selection");
    ASSERT_TRUE(selection);
    EXPECT_TRUE(ScreenReader::drawnAbove(*first->find("name"), *selection));
    const Node* strip = rig.app().scene().find("advanceStrip");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->scale(), (Vec2{1, 1}));
}

// The bag's pushes leave the grid as it is: a new item waits for the next grid, and a removed one keeps its cell
// until the grid next follows the bag.
TEST(BagScene, PushesOfTheBagLeaveTheGridAsItIs) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n admin grant dao_w_1 2 \n login 孙仲谋 \n until scene MainScene \n open BagScene \n"
        "until scene BagScene \n wait 1");
    MyApp& app = rig.app();
    const auto cellCount = [&] {
        int count = 0;
        while (app.scene().find("cell" + std::to_string(count + 1))) ++count;
        return count;
    };
    const int before = cellCount();
    ASSERT_GT(before, 0);
    const EquipItem& first = app.user().gunEquip.front();
    app.onMsg(Message(msg::EquipInfo{.handleType = msg::EquipInfo::Change::add,
                                     .sData = {{.id = first.equipId, .index = 9999, .lv = 1}}}));
    journey.play("wait 1");
    EXPECT_EQ(cellCount(), before);
}

// Three rows of the sell grid in a window of two: a press on a pick mark that scrolls the box still picks when it
// lifts within the grid's band, the bars change only when the scroll lets go, the box rests with its last row 10 px
// short of the window's bottom, and a finger on the frame above the window drags the box too.
TEST(BagScene, APickMarkSurvivesAScrollAndTheBarsFollowTheRelease) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n admin grant dao_w_1 9 \n login 孙仲谋 \n until scene MainScene \n open BagScene \n"
        "until scene BagScene \n wait 2 \n tap sell \n wait 1");
    Node& scene = rig.app().scene();
    auto* goods = dynamic_cast<ScrollView*>(scene.find("goods"));
    ASSERT_TRUE(goods);
    EXPECT_DOUBLE_EQ(goods->highest(), 3 * 175 - 310 - 10);
    const auto shown = [&](const char* name) { return scene.find(name) && scene.find(name)->visible(); };
    ASSERT_TRUE(shown("lowerHint"));
    ASSERT_FALSE(shown("upperHint"));

    const Node* mark = scene.find("cell1")->find("pick");
    ASSERT_TRUE(mark);
    const Vec2 press = mark->boundsInScene().center();
    const auto touch = [&](TouchPhase phase, Vec2 at) {
        engine().touch(phase, at);
        rig.step();
    };
    touch(TouchPhase::began, press);
    touch(TouchPhase::moved, press + Vec2{0, 60});
    touch(TouchPhase::moved, press + Vec2{0, 120});
    EXPECT_GT(goods->offset(), 50) << "the box scrolls under the mark";
    EXPECT_FALSE(shown("upperHint")) << "the bars wait for the release";
    // Lifted 90 px below where it pressed: still within the band, 130 to 440 on the screen.
    touch(TouchPhase::ended, press + Vec2{0, -90});
    rig.advance(0.5);
    EXPECT_TRUE(scene.find("cell1")->find("picked")) << "the mark was pressed and lifted in the band";
    EXPECT_TRUE(shown("upperHint"));

    // The frame's band above the window drags the box too.
    journey.play("drag 800 520 800 760 \n wait 1");
    EXPECT_DOUBLE_EQ(goods->offset(), goods->highest());
    EXPECT_FALSE(shown("lowerHint"));

    // Lifted above the band, the mark picks nothing.
    const Vec2 last = scene.find("cell9")->find("pick")->boundsInScene().center();
    touch(TouchPhase::began, last);
    touch(TouchPhase::ended, {last.x, 470});
    rig.advance(0.5);
    EXPECT_FALSE(scene.find("cell9")->find("picked"));
}

}  // namespace
}  // namespace ms
