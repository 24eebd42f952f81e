#pragma once

#include <functional>

#include "app/net/messages/Results.h"
#include "app/user/BattleFlags.h"

namespace ms {

class GameScene;

/// What a screen enters: a campaign stage or an activity stage, with the energy its screen says it costs.
struct StageTicket {
    StageEntry kind = StageEntry::campaign;
    int id = 0;
    int consume = 0;
};

/// Asks the server to open the stage. When the energy it reports falls short, offers a refill and asks again once
/// the refill is bought; `onAccepted` runs on the acknowledgement, unless the scene is left first.
void requestStage(GameScene& scene, StageTicket ticket, std::function<void()> onAccepted);

/// Flies the energy icon from the top bar to the play button, then opens the loading screen of a battle of this kind.
void startBattle(GameScene& scene, BattleKind kind);

}  // namespace ms
