/*
 * Turns a mission's target name into a scene change: the two campaign names open SelectScene at
 * their difficulty, and other names go to enterFeatureScene, directly or behind the gate that
 * judgeIsEnter returns.
 */
#include "app/scenes/missions/MissionJumps.h"

#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/StageNavigation.h"
#include "app/scenes/campaign/SelectScene.h"
#include "app/scenes/shared/FeatureEntry.h"

namespace ms {
namespace {

/// The campaign map's two targets carry their difficulty in the name.
std::optional<Difficulty> campaignTarget(const std::string& target) {
    if (target == "SelectScene1") return Difficulty::normal;
    if (target == "SelectScene2") return Difficulty::elite;
    return {};
}

}  // namespace

void missionJump(MyApp& app, const std::string& target, EntryFrom from) {
    if (const auto difficulty = campaignTarget(target)) {
        app.record().scanChapters(*difficulty);
        return app.enterScene<SelectScene>(*difficulty);
    }
    const std::optional<Feature> gate = PublicMethod::judgeIsEnter(target);
    if (!gate) return enterFeatureScene(app, target, from);
    // The callback keeps its own copy of target, since the caller's string may be gone when the
    // gate opens.
    app.whenOpen(*gate, [&app, target, from] { enterFeatureScene(app, target, from); });
}

}  // namespace ms
