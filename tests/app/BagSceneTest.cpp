#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/net/messages/PossessionState.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/nodes/Sprite.h"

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

}  // namespace
}  // namespace ms
