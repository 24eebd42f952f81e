#include "app/scenes/shared/FeatureEntry.h"

#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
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
constexpr auto kWinBoxMineWait = 20s;
constexpr int kPlatformList = 1;
constexpr int kGameList = 2;

/// The mission cards give the endless lobby the common 10 s; the carnival and the win box keep the default.
WaitSpec endlessWait(EntryFrom from) {
    if (from == EntryFrom::missionCard) return waitFor<msg::FriendEndless>(kEntryWait);
    return waitFor<msg::FriendEndless>();
}

/// The carnival and the win box hold the curtain until the arena's own data has come; the mission cards until the
/// acknowledgement.
WaitSpec arenaWait(EntryFrom from) {
    if (from == EntryFrom::missionCard) return waitForAck(kEntryWait);
    return waitFor<msg::ArenaDataMessage>(kEntryWait);
}

WaitSpec goldMineWait(EntryFrom from) {
    return waitForAck(from == EntryFrom::winBox ? kWinBoxMineWait : kEntryWait);
}

}  // namespace

void enterFeatureScene(MyApp& app, const std::string& scene, EntryFrom from) {
    GameScene& here = app.scene();
    const auto enter = [&app, scene] { app.enterScene(scene); };
    if (scene == "EndlessScene") {
        app.send(msg::ReqEndlessInfo{}, endlessWait(from))
            .onReply<msg::FriendEndless>(here, [enter](const msg::FriendEndless&) { enter(); });
    } else if (scene == "LotteryScene") {
        app.send(msg::EquipExtractRequest{}, waitFor<msg::EquipExtract>(kEntryWait))
            .onReply<msg::EquipExtract>(here, [&app, enter, from](const msg::EquipExtract& extract) {
                // The missions' screen alone leaves the record's own free draws alone.
                app.record().takeFreeDraws(extract, from != EntryFrom::missionCard);
                enter();
            });
    } else if (scene == "GoldHoleScene") {
        app.send(msg::ReqGoldHole{}, goldMineWait(from)).onSuccess(here, enter);
    } else if (scene == "UnparalleledReadyScene") {
        app.send(msg::EntryArenaSceneMessage{}, arenaWait(from)).onSuccess(here, enter);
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
