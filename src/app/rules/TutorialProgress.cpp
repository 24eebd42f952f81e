/*
 * Keeps `user.newbie` on the tutorial step that is due. `checkNewbie` sets it from the saved
 * progress, then `judgeNewbieComplete` moves it along the chain; an empty value means that no step
 * is left.
 */
#include "app/rules/TutorialProgress.h"

#include "app/db/TextRows.h"
#include "app/rules/StageNavigation.h"
#include "engine/base/OneBased.h"

namespace ms::PublicMethod {
namespace {

constexpr int kFirstStep = 1;

}  // namespace

std::optional<int> stepAfter(const db::NewbieStep& step) {
    return step.next == 0 ? std::nullopt : std::optional(step.next);
}

bool isStepOf(const db::NewbieStep& step, std::string_view sceneName) {
    // A trigger of "Main" matches both "MainScene" and "Main"; an empty trigger matches no scene.
    return !step.trigger_Scene.empty() &&
           (sceneName == step.trigger_Scene + "Scene" || sceneName == step.trigger_Scene);
}

const db::NewbieStep* dueNewbieStep(const User& user, const Database& database) {
    return user.newbie ? findNewbieStep(database, *user.newbie) : nullptr;
}

const db::NewbieStep* findNewbieStep(const Database& database, int code) {
    return findNth(database.newbieCfg, code);
}

void checkNewbie(User& user, const Database& database) {
    if (user.Newbie_Count == 0) {
        user.newbie = kFirstStep;
        // The first battle is never played twice, so the chain must not wait for it.
        if (user.initialTask) judgeNewbieComplete(user, database);
        return;
    }
    const db::NewbieStep* saved = findNewbieStep(database, user.Newbie_Count);
    // The saved count names the last finished step, so the one after it is due. A count with no
    // row ends the tutorial.
    user.newbie = saved ? stepAfter(*saved) : std::nullopt;
    judgeNewbieComplete(user, database);
}

void judgeNewbieComplete(User& user, const Database& database) {
    // Bounded, so that steps which lead back to each other cannot hang the game.
    for (std::size_t passed = 0; user.newbie && passed < database.newbieCfg.size(); ++passed) {
        const db::NewbieStep* step = findNewbieStep(database, *user.newbie);
        if (!step || step->trigger_Scene == "Main") return;
        // A step without a condition is passed over. It needs its own test, since
        // `isMeetCondition` answers false for it too.
        if (step->trigger_Conditions && !isMeetCondition(user, *step)) return;
        user.newbie = stepAfter(*step);
    }
}

bool isMeetCondition(const User& user, const db::NewbieStep& step) {
    return step.trigger_Conditions && clearance(user, step.trigger_Conditions->stageId);
}

}  // namespace ms::PublicMethod
