#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/net/messages/PossessionState.h"
#include "app/user/User.h"
#include "drive/Journey.h"

namespace ms {
namespace {

// The screens that hear of the free forges coming due keep them and open the exchange shop; the bag's own test
// covers the bag.
TEST(FreeForges, TheScreensThatHearOfThemKeepThemAndOpenTheExchangeShop) {
    const std::vector<std::pair<const char*, const char*>> screens{
        {"MainScene", ""},
        {"TaskScene", "open TaskScene"},
        {"EnlistRisePrice", "open EnlistScene \n until scene EnlistScene \n tap 张飞"},
        {"StageScene", "open LoadingScene"},
    };
    for (const auto& [scene, road] : screens) {
        Rig rig;
        Journey journey{rig};
        journey.play("admin skip-tutorial \n admin heroes 5 3 \n login 马孟起 \n until scene MainScene");
        journey.play(fmt::format("{} \n until scene {} \n wait 1", road, scene));
        MyApp& app = rig.app();
        app.onMsg(Message(msg::SendFreeEquipForge{.FreeForge = {{.type = 3, .time = 120}, {.type = 1, .time = 0}}}));
        journey.play("until scene ExchangeShopScene");
        // The city counts the time down as it is left.
        const auto left = testing::AllOf(testing::Le(120), testing::Ge(118));
        EXPECT_THAT(app.user().FreeForgeEquip, testing::ElementsAre(testing::Pair(1, 0), testing::Pair(3, left)))
            << scene;
    }
}

}  // namespace
}  // namespace ms
