#pragma once

#include <functional>

namespace ms {

class GameScene;
class MyApp;

/// What a battle does around a tutorial step that it shows.
struct BattleTutorialHooks {
    std::function<void()> pause;
    std::function<void()> resume;
    /// Offers the next step once this one is done.
    std::function<void()> again;
};

/// Shows the step due now at this stage and wave over a battle, unless an overlay is up already or a story dialogue
/// holds the battle. A step that the battle runs under leaves it running; any other holds it until touched. Returns
/// whether it showed one.
bool showBattleTutorial(MyApp& app, GameScene& scene, int stageId, int wave, bool dialogueOpen,
                        BattleTutorialHooks hooks);

}  // namespace ms
