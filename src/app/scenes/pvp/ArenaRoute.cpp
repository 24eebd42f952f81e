/*
 * Takes an arena fight's result to the server and the player back to the lobby. report() sends the
 * outcome and passes two separate replies on to the scene: the rank, and the settlement with its
 * verdict and rewards. back() enters the lobby only once its request has succeeded. The route
 * holds no state; all it needs comes from the scene it is given.
 */
#include "app/core/MyApp.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/City.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/pvp/DuelRoute.h"
#include "app/scenes/pvp/PvpStageScene.h"
#include "app/user/User.h"

namespace ms {
namespace {

constexpr auto kWait = 10s;
constexpr const char* kLobby = "UnparalleledReadyScene";

msg::DuelOutcome outcomeOf(DuelResult result) {
    // A loss leaves the switch for the return below, so a value outside the enum would be sent as
    // a loss too.
    switch (result) {
        case DuelResult::win: return msg::DuelOutcome::win;
        case DuelResult::draw: return msg::DuelOutcome::draw;
        case DuelResult::loss: break;
    }
    return msg::DuelOutcome::loss;
}

/// The server may take a win away, never give one.
DuelResult verdictOf(int fightResult, DuelResult reported) {
    constexpr int kLoss = 0;
    constexpr int kDraw = 2;
    constexpr int kLost = 3;
    if (fightResult == kLoss || fightResult == kLost) return DuelResult::loss;
    if (fightResult == kDraw) return DuelResult::draw;
    // Other codes keep what was reported: 1 after a loss stays a loss, while 2 makes a draw even
    // of a win.
    return reported;
}

class ArenaRoute final : public DuelRoute {
public:
    void report(PvpStageScene& scene, DuelResult result) override {
        MyApp& app = scene.app();
        const msg::PvpFightFinish finish{outcomeOf(result), app.user().pvpPlayerData.friendID};
        app.send(finish, waitForAck(kWait))
            .onReply<msg::PvpFightFinishReqResult>(scene,
                                                   [&scene](const auto& standing) { scene.setRanking(standing.rank); })
            .onReply<msg::FightSettleRespMessage>(scene, [&scene, result](const auto& settled) {
                scene.settle(verdictOf(settled.fightResult, result), settled.goldNum, settled.mengJiangNum);
            });
    }

    void back(PvpStageScene& scene) override {
        MyApp& app = scene.app();
        // `app` is itself a reference to the application, so the callback can use it after back()
        // has returned.
        app.send(msg::EntryArenaSceneMessage{}, waitFor<msg::ArenaDataMessage>(kWait)).onSuccess(scene, [&app] {
            app.enterScene(kLobby);
        });
    }
};

}  // namespace

std::unique_ptr<DuelRoute> arenaRoute() {
    return std::make_unique<ArenaRoute>();
}

}  // namespace ms
