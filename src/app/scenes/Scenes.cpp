/*
 * Builds the table from which the app makes its scenes. `gameScenes` fills a fresh registry and
 * hands it back by value, so the caller owns it. Most scenes are registered by type alone with
 * `add`. A scene that opens in more than one mode gets further entries in `factories`, each under
 * its own key and with the mode fixed in the factory, and the live match scenes are put in by
 * their own function.
 */
#include "app/scenes/Scenes.h"

#include "app/core/GameScene.h"
#include "app/core/MyApp.h"
#include "app/scenes/activity/ActivityScene.h"
#include "app/scenes/activity/ActivitySelectScene.h"
#include "app/scenes/arena/UnparalleledReadyScene.h"
#include "app/scenes/bag/BagScene.h"
#include "app/scenes/battle/StageScene.h"
#include "app/scenes/book/MonsterBookScene.h"
#include "app/scenes/campaign/ReadyScene.h"
#include "app/scenes/campaign/SelectScene.h"
#include "app/scenes/carnival/OpenServerScene.h"
#include "app/scenes/city/MainScene.h"
#include "app/scenes/devtools/SuperScene.h"
#include "app/scenes/devtools/TestScene.h"
#include "app/scenes/draws/LotteryScene.h"
#include "app/scenes/endless/EndlessScene.h"
#include "app/scenes/equipment/EquipIntensifyScene.h"
#include "app/scenes/equipment/EquipSynthesisScene.h"
#include "app/scenes/equipment/HeroEquipScene.h"
#include "app/scenes/events/RechargeScene.h"
#include "app/scenes/events/TopUpActivitiesScene.h"
#include "app/scenes/exchange/ExchangeShopScene.h"
#include "app/scenes/expedition/ExpeditionRoute.h"
#include "app/scenes/expedition/ExpeditionScene.h"
#include "app/scenes/friends/FriendScene.h"
#include "app/scenes/friends/RecommendFriend.h"
#include "app/scenes/friends/SearchFriendScene.h"
#include "app/scenes/generals/EnlistRisePrice.h"
#include "app/scenes/generals/EnlistScene.h"
#include "app/scenes/goldmine/GoldHoleScene.h"
#include "app/scenes/legion/ArmyGroupScene.h"
#include "app/scenes/live/LiveMatchScenes.h"
#include "app/scenes/loading/LoadingScene.h"
#include "app/scenes/loading/LoadingToScene.h"
#include "app/scenes/login/LoginScene.h"
#include "app/scenes/login/LogoScene.h"
#include "app/scenes/missions/TaskScene.h"
#include "app/scenes/pvp/PvpLoadingScene.h"
#include "app/scenes/pvp/PvpStageScene.h"
#include "app/scenes/shared/Newbie.h"
#include "app/scenes/shipyard/MotherShipUpgradeScene.h"
#include "app/scenes/shipyard/ShipRemouldScene.h"
#include "app/scenes/shop/ChargeMoneyScene.h"
#include "app/scenes/shop/FirstRechargeScene.h"
#include "app/scenes/shop/ShopScene.h"
#include "app/scenes/signin/SignInScene.h"
#include "app/scenes/talents/GeniusScene.h"
#include "app/scenes/team/TeamScene.h"

namespace ms {

SceneRegistry gameScenes() {
    SceneRegistry scenes;
    // Hands over the function itself, so no tutorial object is made during registration.
    scenes.makeNewbie = Newbie::create;
    scenes.add<ActivityScene>();
    scenes.add<ArmyGroupScene>();
    scenes.add<BagScene>();
    scenes.add<ChargeMoneyScene>();
    scenes.add<EndlessScene>();
    scenes.add<EquipIntensifyScene>();
    scenes.add<ExpeditionScene>();
    scenes.add<EquipSynthesisScene>();
    scenes.add<ExchangeShopScene>();
    scenes.add<FirstRechargeScene>();
    scenes.add<FriendScene>();
    scenes.add<GeniusScene>();
    scenes.add<GoldHoleScene>();
    scenes.add<HeroEquipScene>();
    scenes.add<LoadingScene>();
    // The same class under a second key: this entry starts loading with an endless battle, while
    // the plain one above is given no arguments here.
    scenes.factories[LoadingScene::kEndless] = MyApp::factoryOf<LoadingScene>(BattleStart{.kind = BattleKind::endless});
    scenes.add<EnlistScene>();
    scenes.add<LoadingToScene>();
    scenes.add<LoginScene>();
    scenes.add<LotteryScene>();
    scenes.add<MainScene>();
    scenes.add<MonsterBookScene>();
    scenes.add<MotherShipUpgradeScene>();
    scenes.add<OpenServerScene>();
    scenes.add<ReadyScene>();
    scenes.add<RecommendFriend>();
    scenes.add<RechargeScene>();
    scenes.add<SelectScene>();
    scenes.add<ShopScene>();
    // Gold and diamond pages share one scene class and differ only in the mode passed to it. A new
    // page of this kind needs a key of its own, because assigning to a key already in use replaces
    // its factory.
    scenes.factories[kGoldShopPage] = MyApp::factoryOf<ShopScene>(ShopMode::money);
    scenes.factories[kDiamondShopPage] = MyApp::factoryOf<ShopScene>(ShopMode::diamond);
    scenes.add<SignInScene>();
    scenes.add<ShipRemouldScene>();
    scenes.add<StageScene>();
    scenes.add<SuperScene>();
    scenes.add<TaskScene>();
    scenes.add<TestScene>();
    scenes.add<TeamScene>();
    scenes.add<TopUpActivitiesScene>();
    scenes.add<LogoScene>();
    scenes.add<UnparalleledReadyScene>();
    scenes.add<PvpStageScene>();
    scenes.factories[PvpLoadingScene::kName] = MyApp::factoryOf<PvpLoadingScene>();
    scenes.factories[PvpLoadingScene::kExpedition] = MyApp::factoryOf<PvpLoadingScene>(DuelMode::expedition);
    // A lambda is used here so that `expeditionRoute()` runs each time the scene is made. As an
    // argument to `factoryOf` it would be evaluated once, during registration. The lambda captures
    // nothing and gets the app as its parameter, so it does not depend on the local registry.
    scenes.factories[PvpStageScene::kExpedition] = [](MyApp& app) {
        return std::make_unique<PvpStageScene>(app, DuelMode::expedition, expeditionRoute());
    };
    // Receives the registry already filled with the entries above, and must run before it is
    // returned.
    addLiveMatch(scenes);
    return scenes;
}

}  // namespace ms
