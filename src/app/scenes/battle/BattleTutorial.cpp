/*
 * Checks whether a tutorial step is due in the battle scene, shows it as an overlay, and ties the
 * hooks to its start and first touch.
 */
#include "app/scenes/battle/BattleTutorial.h"

#include "app/core/MyApp.h"
#include "app/db/TextRows.h"
#include "app/rules/TutorialProgress.h"
#include "app/scenes/shared/Newbie.h"

namespace ms {

bool showBattleTutorial(MyApp& app, GameScene& scene, int stageId, int wave, bool dialogueOpen,
                        BattleTutorialHooks hooks) {
    const User& user = app.user();
    const db::NewbieStep* step = PublicMethod::dueNewbieStep(user, app.db());
    const bool due =
        step && step->trigger_Scene + "Scene" == "StageScene" && Newbie::IsAddNewbie(user, app.db(), stageId, wave);
    if ((hooks.waitsForShown && scene.newbieNode) || !due || dialogueOpen) return false;
    NewbieOptions options;
    // Only a step of the runningBattle kind leaves the battle going; for the others pause and
    // resume come as a pair.
    const bool holds = step->trigger_type != db::NewbieTrigger::runningBattle;
    if (holds) options.onStart = hooks.pause;
    // The touch comes after this function has returned, so the hooks are copied, while app and
    // scene are references that must still be alive then.
    options.onTouch = [&app, &scene, holds, hooks](TouchPhase phase, const Touch&) {
        if (phase != TouchPhase::began) return;
        app.removeNewbie(scene);
        if (holds) hooks.resume();
        if (!holds || hooks.againAfterHold) hooks.again();
    };
    app.addNewbie(scene, std::move(options));
    return true;
}

}  // namespace ms
