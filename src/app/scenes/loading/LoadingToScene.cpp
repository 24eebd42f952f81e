/*
 * Clears the caches, loads the skeletons that the target scene needs and then enters it. The list
 * is fixed in the constructor from the target's name; onEnter starts the animation, the tip and
 * the frame task, and loadStep empties the list one skeleton at a time.
 */
#include "app/scenes/loading/LoadingToScene.h"

#include "app/common/Helper.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "engine/assets/Assets.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Shapes.h"

namespace ms {
namespace {

constexpr const char* kLoadingAnimation = "data/loading/LOADING2";
constexpr double kTipY = 60;

const std::vector<std::string> kCitySkeletons{"data/main/bz", "data/main/djt", "data/main/jxk", "data/main/lfh",
                                              "data/main/start"};

}  // namespace

// pending_ is computed from target_, not from the parameter, which has been moved from by then.
// This relies on target_ being declared before pending_ in the class.
LoadingToScene::LoadingToScene(MyApp& app, std::string target)
    : GameScene(app, kSceneName), target_(std::move(target)), pending_(preloadFor(target_)) {
    add<ColorLayer>(Color::black()).atZ(-1);
}

std::vector<std::string> LoadingToScene::preloadFor(std::string_view scene) {
    if (scene == "MainScene" || scene == "LoginScene") return kCitySkeletons;
    return {};
}

void LoadingToScene::onEnter() {
    Helper::clearCaches();
    loading_ = onUpdate([this](double) { loadStep(); });
    add<ArmatureNode>(kLoadingAnimation).at(screen::center).play("stand", ArmatureNode::kEndless);
    const auto& tips = app_.db().loadingHit;
    if (!tips.empty()) {
        const int pick = engine().effectsRandom().between(1, static_cast<int>(tips.size()));
        adopt(Helper::createLabel(nth(tips, pick).desc, style::overlay.sized(22), {screen::cx, kTipY})).named("tip");
    }
}

// Loads from the back of the list. With the five city skeletons, five calls load and the sixth
// stops the task and schedules the change of scene; with an empty list the first call does so.
void LoadingToScene::loadStep() {
    if (pending_.empty()) {
        stop(loading_);
        if (!target_.empty()) after(kEnterDelay, [this] { app_.enterScene(target_); });
        return;
    }
    engine().assets().skeleton(pending_.back());
    pending_.pop_back();
}

}  // namespace ms
