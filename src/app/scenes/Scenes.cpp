#include "app/scenes/Scenes.h"

#include "app/core/GameScene.h"
#include "app/scenes/activity/ActivityScene.h"
#include "app/scenes/activity/ActivitySelectScene.h"
#include "app/scenes/battle/StageScene.h"
#include "app/scenes/campaign/ReadyScene.h"
#include "app/scenes/campaign/SelectScene.h"
#include "app/scenes/city/MainScene.h"
#include "app/scenes/draws/LotteryScene.h"
#include "app/scenes/endless/EndlessScene.h"
#include "app/scenes/loading/LoadingScene.h"
#include "app/scenes/loading/LoadingToScene.h"
#include "app/scenes/login/LoginScene.h"
#include "app/scenes/login/LogoScene.h"
#include "app/scenes/results/ResultPreviewScene.h"
#include "app/scenes/shared/Newbie.h"
#include "app/scenes/talents/GeniusScene.h"
#include "app/scenes/team/TeamScene.h"

namespace ms {

SceneRegistry gameScenes() {
    SceneRegistry scenes;
    scenes.makeNewbie = Newbie::create;
    scenes.add<ActivityScene>();
    scenes.add<EndlessScene>();
    scenes.add<GeniusScene>();
    scenes.add<LoadingScene>();
    scenes.add<LoadingToScene>();
    scenes.add<LoginScene>();
    scenes.add<LotteryScene>();
    scenes.add<MainScene>();
    scenes.add<ReadyScene>();
    scenes.add<SelectScene>();
    scenes.add<StageScene>();
    scenes.add<TeamScene>();
    scenes.add<LogoScene>();
    scenes.add<ResultPreviewScene>();
    return scenes;
}

}  // namespace ms
