// How a fight between two motherships ends: decided once, reported once through its route, settled by the server,
// and left through the result popup.

#include "app/battle/ship/Mother.h"
#include "app/battle/ship/OtherMother.h"
#include "app/battle/stage/PvpStage.h"
#include "app/common/Helper.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/ModeRows.h"
#include "app/scenes/battle/BattleAim.h"
#include "app/scenes/battle/BattlePause.h"
#include "app/scenes/battle/GunSwapMenu.h"
#include "app/scenes/loading/LoadingToScene.h"
#include "app/scenes/pvp/PvpResultPopup.h"
#include "app/scenes/pvp/PvpStageScene.h"
#include "app/scenes/pvp/RankSwap.h"
#include "app/user/BattleFlags.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {
namespace {

constexpr int kPopupZ = 5000;

void stand(battle::Mother* ship) {
    if (ship && !ship->death) ship->win();
}

}  // namespace

void PvpStageScene::decide(DuelResult result) {
    if (state_) return;
    stopFight(result);
    showEnd();
}

void PvpStageScene::stopFight(DuelResult result) {
    state_ = result;
    map_->settle(result == DuelResult::win ? 1 : 0);
    halt();
    // The arena's mark goes with the fight; an expedition's stays until its screen is left.
    if (mode_ != DuelMode::expedition) app_.record().markBattle(std::nullopt);
}

void PvpStageScene::halt() {
    map_->pause(true);
    stop(frame_);
    stand(map_->mother.get());
    stand(map_->otherMother.get());
}

void PvpStageScene::breakOff() {
    if (state_ || brokenOff_) return;
    brokenOff_ = true;
    halt();
    showEnd();
}

void PvpStageScene::judge(DuelResult result) {
    if (!brokenOff_) return decide(result);
    if (state_) return;
    stopFight(result);
    reported_ = true;
    route_->report(*this, result);
}

void PvpStageScene::timeUp() {
    const battle::Mother* own = map_->mother.get();
    const battle::OtherMother* other = map_->otherMother.get();
    // A guard who holds out wins; one whose hull is spent, fading out as the clock ends, has not held out.
    if (mode_ == DuelMode::expedition) return decide(other && other->hp > 0 ? DuelResult::loss : DuelResult::win);
    decide(byHulls(own ? own->hp : 0, other ? other->hp : 0));
}

/// The pause panel's quit: a loss, reported at once, with the fight left frozen behind it.
void PvpStageScene::giveUp() {
    if (state_) return;
    stopFight(DuelResult::loss);
    reported_ = true;
    route_->report(*this, DuelResult::loss);
}

void PvpStageScene::showEnd() {
    auto& words =
        add<ArmatureNode>("data/UnparalleledReadyScene/pkover").at(screen::center).atZ(kPopupZ).named("fightOver");
    Helper::removeAtFirstFrameEvent(words, [this] {
        // A broken-off fight waits for the verdict that its link gives.
        if (reported_ || !state_) return;
        reported_ = true;
        route_->report(*this, *state_);
    });
    words.play("stand");
}

void PvpStageScene::settle(DuelResult verdict, int gold, int tokens) {
    if (popup_) return;
    state_ = verdict;
    goldNum_ = gold;
    mengJiangNum_ = tokens;
    app_.record().forgetLiveMatch();
    const battle::Mother* own = map_->mother.get();
    const battle::OtherMother* other = map_->otherMother.get();
    const Opponent& rival = user_.pvpPlayerData;
    const DuelSummary summary{
        .result = verdict,
        .elapsed = basedata_->time - time_.value_or(basedata_->time),
        .gold = goldNum_,
        .tokens = mengJiangNum_,
        .rewards = route_->paysRewards(),
        .own = {user_.name, user_.power, other ? other->sumDamage : 0, own ? own->hp : 0},
        .other = {rival.playerName, rival.loadout.power, own ? own->sumDamage : 0, other ? other->hp : 0},
    };
    popup_ = add<PvpResultPopup>(summary, [this] { continueOn(); }).atZ(kPopupZ);
}

/// The player's friend ranking row at the new rank, and the row that held it, one place lower; only when the
/// win lifted his row.
std::optional<std::pair<ArenaPlayer, ArenaPlayer>> PvpStageScene::rankSwap() const {
    if (state_ != DuelResult::win || !ranking_) return std::nullopt;
    const auto own = user_.pvpFriend.find(user_.userID);
    if (own == user_.pvpFriend.end() || own->second.rank <= *ranking_) return std::nullopt;
    for (const auto& [id, row] : user_.pvpFriend) {
        if (id == user_.userID || row.rank != *ranking_) continue;
        ArenaPlayer risen = own->second;
        risen.rank = *ranking_;
        ArenaPlayer sunk = row;
        sunk.rank = *ranking_ + 1;
        return std::pair{risen, sunk};
    }
    return std::nullopt;
}

void PvpStageScene::continueOn() {
    if (const auto swap = rankSwap(); swap && !shownSwap_) {
        shownSwap_ = true;
        // From the rank swap the way leads to the city.
        add<RankSwap>(swap->first, swap->second, user_, [this] {
            app_.enterScene(LoadingToScene::kName);
        }).atZ(kPopupZ + 1);
        return;
    }
    // A win's popup goes as the way back is asked for; a draw's or a loss's stays until the scene changes.
    if (PvpResultPopup* popup = popup_.get(); popup && state_ == DuelResult::win) popup->setVisible(false);
    route_->back(*this);
}

}  // namespace ms
