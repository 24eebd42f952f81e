/*
 * Carries an expedition fight's result to the server and the player back to the map, called by the
 * duel's stage scene through the DuelRoute interface. Both steps wait for the server's
 * acknowledgement before the screen moves on.
 */
#include "app/scenes/expedition/ExpeditionRoute.h"

#include "app/core/MyApp.h"
#include "app/net/messages/Expedition.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/expedition/ExpeditionScene.h"
#include "app/scenes/pvp/DuelRoute.h"
#include "app/scenes/pvp/PvpStageScene.h"
#include "app/user/User.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 10s;
constexpr int kWon = 1;
constexpr int kLost = 0;

class ExpeditionRoute final : public DuelRoute {
public:
    void report(PvpStageScene& scene, DuelResult result) override {
        MyApp& app = scene.app();
        // The stage comes from the user's record at the time of the report, or is 0 when there is
        // no record.
        const int stage = app.user().expedition ? app.user().expedition->battleIndex : 0;
        // A guard who holds out wins, so there is no draw to report.
        const int outcome = result == DuelResult::win ? kWon : kLost;
        // The scene settles only once the server has acknowledged the result; until then nothing
        // is shown as decided.
        app.send(msg::WarBattleResultMessage{outcome, stage}, waitForAck(kWait)).onSuccess(scene, [&scene, result] {
            scene.settle(result, 0, 0);
        });
    }

    void back(PvpStageScene& scene) override {
        MyApp& app = scene.app();
        // The map draws itself from the user's record when it is built, so it is entered after the
        // answer and not along with the request.
        app.send(msg::EntryWarMapSceneMessage{}, waitForAck(kWait)).onSuccess(scene, [&app] {
            app.enterScene(ExpeditionScene::kName);
        });
    }

    bool paysRewards() const override { return false; }
};

}  // namespace

std::unique_ptr<DuelRoute> expeditionRoute() {
    return std::make_unique<ExpeditionRoute>();
}

}  // namespace ms
