#include "app/scenes/shared/FeatureEntry.h"

#include "app/core/MyApp.h"
#include "app/net/messages/Campaign.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/Accounts.h"
#include "app/user/User.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr auto kEntryWait = 10s;
constexpr int kPlatformList = 1;
constexpr int kGameList = 2;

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
    } else if (scene == "FriendScene") {
        // Never entered empty-handed: the first page comes first.
        const int list = PublicMethod::isSocialLogin(app.user()) ? kPlatformList : kGameList;
        app.send(msg::ReqFriendInfo{0, list}, waitFor<msg::SendFriendInfo>(kEntryWait))
            .onReply<msg::SendFriendInfo>(here, [enter](const msg::SendFriendInfo&) { enter(); });
    } else if (scene == "ActivityScene") {
        enter();
        app.send(msg::ReqAvtivInfo{});
    } else {
        enter();
    }
}

}  // namespace ms
