#include "app/scenes/missions/MissionJumps.h"

#include "app/core/MyApp.h"
#include "app/net/messages/Campaign.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/StageNavigation.h"
#include "app/scenes/campaign/SelectScene.h"
#include "app/scenes/city/CityLinks.h"
#include "app/user/User.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr auto kEntryWait = 10s;

/// The campaign map's two targets carry their difficulty in the name.
std::optional<Difficulty> campaignTarget(const std::string& target) {
    if (target == "SelectScene1") return Difficulty::normal;
    if (target == "SelectScene2") return Difficulty::elite;
    return {};
}

void go(MyApp& app, const std::string& target) {
    GameScene& here = app.scene();
    const auto enter = [&app, target] { app.enterScene(target); };
    if (target == "EndlessScene") {
        app.send(msg::ReqEndlessInfo{}, WaitSpec{{MsgID::FRIEND_ENDLESS}, kEntryWait})
            .onReply<msg::FriendEndless>(here, [enter](const msg::FriendEndless&) { enter(); });
    } else if (target == "LotteryScene") {
        app.send(msg::EquipExtractRequest{}, WaitSpec{{MsgID::EQUIP_EXTRACT}, kEntryWait})
            .onReply<msg::EquipExtract>(here, [enter](const msg::EquipExtract&) { enter(); });
    } else if (target == "GoldHoleScene") {
        app.send(msg::ReqGoldHole{}, waitForAck(kEntryWait)).onSuccess(here, enter);
    } else if (target == "UnparalleledReadyScene") {
        app.send(msg::EntryArenaSceneMessage{}, waitForAck(kEntryWait)).onSuccess(here, enter);
    } else if (target == "ExpeditionScene") {
        app.enterExpedition();
    } else if (target == "ActivityScene") {
        app.user().isActivity = true;
        enter();
        app.send(msg::ReqAvtivInfo{});
    } else {
        enter();
    }
}

}  // namespace

void missionJump(MyApp& app, const std::string& target) {
    if (const auto difficulty = campaignTarget(target)) {
        PublicMethod::checkTask(app.user(), app.db(), *difficulty);
        return app.enterScene<SelectScene>(*difficulty);
    }
    whenBuilt(app, target, [&app, target] {
        const std::optional<Feature> gate = PublicMethod::judgeIsEnter(target);
        if (!gate) return go(app, target);
        app.whenOpen(*gate, [&app, target] { go(app, target); });
    });
}

}  // namespace ms
