#pragma once

#include <memory>

namespace ms {

class PvpStageScene;
enum class DuelResult;

/// Where the result of a fight between two motherships goes, and where the player goes after it: the arena reports
/// to the logic server and returns to its lobby; the expedition and a live match have routes of their own.
class DuelRoute {
public:
    virtual ~DuelRoute() = default;

    /// Sends the decided result, once. The route calls `PvpStageScene::settle` when the server has settled the fight;
    /// a refusal or no answer leaves the ended battlefield as it stands.
    virtual void report(PvpStageScene& scene, DuelResult result) = 0;
    /// After the result popup: asks for the screen to go back to, and enters it when the server agrees; a refusal
    /// leaves the scene as it is.
    virtual void back(PvpStageScene& scene) = 0;
    /// Whether the result shows what the fight earned; a draw always does.
    virtual bool paysRewards() const { return true; }
};

/// The arena's: `PVP_FIGHT_FINISH`, settled by `FIGHT_SETTLE_RESP_MESSAGE`, and back through the lobby's entry.
std::unique_ptr<DuelRoute> arenaRoute();

}  // namespace ms
