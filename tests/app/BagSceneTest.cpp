#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/net/messages/PossessionState.h"
#include "app/user/User.h"
#include "drive/Journey.h"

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

// The first cell stands at (696.5, 390), and the row steps by the host panel's cell width.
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
    EXPECT_DOUBLE_EQ(at.x, 696.5);
    EXPECT_DOUBLE_EQ(at.y, 390);
    EXPECT_DOUBLE_EQ(second->boundsInScene().center().x - at.x, 137);
}

}  // namespace
}  // namespace ms
