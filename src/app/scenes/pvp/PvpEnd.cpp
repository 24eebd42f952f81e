// How a fight between two motherships ends: decided once, reported once, settled by the server, and left through the
// result popup for a fresh lobby.

#include "app/battle/ship/Mother.h"
#include "app/battle/ship/OtherMother.h"
#include "app/core/MyApp.h"
#include "app/db/ModeRows.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/City.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/battle/BattleAim.h"
#include "app/scenes/battle/GunSwapMenu.h"
#include "app/scenes/pvp/PvpResultPopup.h"
#include "app/scenes/pvp/PvpStage.h"
#include "app/scenes/pvp/PvpStageScene.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {
namespace {

constexpr auto kReportWait = 10s;
constexpr int kPopupZ = 5000;
constexpr const char* kLobby = "UnparalleledReadyScene";

msg::DuelOutcome outcomeOf(DuelResult result) {
    switch (result) {
        case DuelResult::win: return msg::DuelOutcome::win;
        case DuelResult::draw: return msg::DuelOutcome::draw;
        case DuelResult::loss: break;
    }
    return msg::DuelOutcome::loss;
}

void stand(battle::Mother* ship) {
    if (ship && !ship->death) ship->win();
}

/// A live room outlives its match in the record; an arena fight after it must not see a live opponent.
void forgetLiveMatch(User& user) {
    user.otherUser.reset();
    user.pvpEvent = 0;
    user.isEndPvp = false;
}

}  // namespace

void PvpStageScene::decide(DuelResult result) {
    if (state_) return;
    state_ = result;
    map_->clear = result == DuelResult::win ? 1 : 0;
    map_->pause(true);
    stop(frame_);
    stand(map_->mother.get());
    stand(map_->otherMother.get());
    aim_->hideReticle();
    if (gunUI_->isShowGunUI()) gunUI_->hideGunUI();
    app_.user().isPvp = false;
    showEnd();
}

void PvpStageScene::timeUp() {
    const battle::Mother* own = map_->mother.get();
    const battle::OtherMother* other = map_->otherMother.get();
    const double ownHull = own ? own->hp : 0;
    const double otherHull = other ? other->hp : 0;
    decide(byHulls(ownHull, otherHull));
}

void PvpStageScene::showEnd() {
    auto& words = add<ArmatureNode>("data/arena/pkover").at(screen::center).atZ(kPopupZ).named("fightOver");
    Handle<ArmatureNode> shown = words;
    words.onAnimationEvent([this, shown](const AnimationEvent&) mutable {
        if (!shown) return;
        shown.remove();
        report();
    });
    words.play("stand");
}

void PvpStageScene::report() {
    if (reported_ || !state_) return;
    reported_ = true;
    const msg::PvpFightFinish finish{outcomeOf(*state_), user_.pvpPlayerData.friendID};
    app_.send(finish, waitForAck(kReportWait)).onFailure(*this, [this] { offerWayBack(); }).onTimeout(*this, [this] {
        offerWayBack();
    });
}

/// The battlefield would otherwise stay on the screen with nothing to touch.
void PvpStageScene::offerWayBack() {
    app_.alert("战斗结果未能结算，请返回竞技场", [this] { backToLobby(); });
}

void PvpStageScene::onRecv(const Message& message) {
    // Only the answer to this fight's own report settles it.
    if (!reported_) return;
    if (const auto finish = message.as<msg::PvpFightFinishReqResult>()) {
        ranking_ = finish->rank;
        app_.user().pvpNum = finish->num;
    } else if (const auto settled = message.as<msg::FightSettleRespMessage>()) {
        settle(settled->fightResult, settled->goldNum, settled->mengJiangNum);
    }
}

void PvpStageScene::settle(int serverResult, int gold, int tokens) {
    // The server may take a win away, never give one.
    constexpr int kLoss = 0;
    constexpr int kDraw = 2;
    constexpr int kLost = 3;
    if (serverResult == kLoss || serverResult == kLost) state_ = DuelResult::loss;
    if (serverResult == kDraw) state_ = DuelResult::draw;
    goldNum_ = gold;
    mengJiangNum_ = tokens;
    combatEnd();
    PublicMethod::updateTask(app_.user(), app_.db(), TaskCode::arenaSettled, {});
}

void PvpStageScene::combatEnd() {
    if (!state_ || popup_) return;
    forgetLiveMatch(app_.user());
    const battle::Mother* own = map_->mother.get();
    const battle::OtherMother* other = map_->otherMother.get();
    DuelSummary summary{
        .result = *state_,
        .elapsed = basedata_->time - time_.value_or(basedata_->time),
        .gold = goldNum_,
        .tokens = mengJiangNum_,
        .own = {user_.name, user_.power, other ? other->sumDamage : 0, own ? own->hp : 0},
        .other = {user_.pvpPlayerData.playerName, user_.pvpPlayerData.loadout.power, own ? own->sumDamage : 0,
                  other ? other->hp : 0},
        .rankBefore = user_.arenaData ? std::optional<int>(user_.arenaData->myRank) : std::nullopt,
        .rankAfter = ranking_,
    };
    popup_ = add<PvpResultPopup>(summary, [this] { backToLobby(); }).atZ(kPopupZ);
}

void PvpStageScene::backToLobby() {
    app_.send(msg::EntryArenaSceneMessage{}, waitForAck(kReportWait))
        .onSuccess(*this, [this] { app_.enterScene(kLobby); })
        .onFailure(*this,
                   [this] {
                       if (PvpResultPopup* popup = popup_.get()) popup->rearm();
                   })
        .onTimeout(*this, [this] { app_.enterScene("MainScene"); });
}

}  // namespace ms
