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
    /// An overlay already up holds back the next step; otherwise the next step replaces it.
    bool waitsForShown = true;
    /// A step that holds the battle offers the next one once touched, as a step the battle runs under always does.
    bool againAfterHold = true;
};

/// Shows the step due now at this stage and wave over a battle, unless a story dialogue holds the battle (or an
/// overlay is up already, where the hooks say so). A step that the battle runs under leaves it running; any other holds
/// it until touched. Returns whether it showed one.
bool showBattleTutorial(MyApp& app, GameScene& scene, int stageId, int wave, bool dialogueOpen,
                        BattleTutorialHooks hooks);

}  // namespace ms
