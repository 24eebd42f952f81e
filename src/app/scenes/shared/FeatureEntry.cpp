#include "app/scenes/shared/FeatureEntry.h"

#include "app/core/MyApp.h"
#include "app/net/messages/Campaign.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/RivalState.h"
#include "app/user/User.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr auto kEntryWait = 10s;

}  // namespace

void enterFeatureScene(MyApp& app, const std::string& scene) {
    GameScene& here = app.scene();
    const auto enter = [&app, scene] { app.enterScene(scene); };
    if (scene == "EndlessScene") {
        app.send(msg::ReqEndlessInfo{}, WaitSpec{{MsgID::FRIEND_ENDLESS}, kEntryWait})
            .onReply<msg::FriendEndless>(here, [enter](const msg::FriendEndless&) { enter(); });
    } else if (scene == "LotteryScene") {
        app.send(msg::EquipExtractRequest{}, WaitSpec{{MsgID::EQUIP_EXTRACT}, kEntryWait})
            .onReply<msg::EquipExtract>(here, [enter](const msg::EquipExtract&) { enter(); });
    } else if (scene == "GoldHoleScene") {
        app.send(msg::ReqGoldHole{}, waitForAck(kEntryWait)).onSuccess(here, enter);
    } else if (scene == "UnparalleledReadyScene") {
        app.send(msg::EntryArenaSceneMessage{}, waitForAck(kEntryWait)).onSuccess(here, enter);
    } else if (scene == "ExpeditionScene") {
        app.enterExpedition();
    } else if (scene == "ActivityScene") {
        enter();
        app.send(msg::ReqAvtivInfo{});
    } else {
        enter();
    }
}

}  // namespace ms
