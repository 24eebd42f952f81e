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

}  // namespace
}  // namespace ms
