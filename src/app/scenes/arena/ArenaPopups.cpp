// The lobby's popups: the ranking, the combat log with its red dot, a player's lineup, and the rules.

#include <algorithm>

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/rules/ArenaRules.h"
#include "app/rules/LocalData.h"
#include "app/scenes/arena/ArenaLists.h"
#include "app/scenes/arena/ArenaRulesPanel.h"
#include "app/scenes/arena/UnparalleledReadyScene.h"
#include "app/user/User.h"
#include "engine/Engine.h"

namespace ms {

namespace {

// Each popup stands on a layer of its own, appears at once and goes with its layer.
constexpr ModalOptions kListLayer{.pop = false};
constexpr ModalOptions kPopupLayer{.alpha = 178, .pop = false};

}  // namespace

void UnparalleledReadyScene::openRanking() {
    app_.send(msg::ReqRankInfoMessage{}, waitFor<msg::RankInfoRespMessage>(10s))
        .onReply<msg::RankInfoRespMessage>(*this, [this](const auto& reply) {
            rankingPick_.reset();
            ranking_ = app_.showModule(std::make_unique<PvpRankingList>(app_, reply.rankInfo,
                                                                        [this](const ArenaPlayer& entry) {
                                                                            rankingPick_ = entry;
                                                                            lookUp(entry);
                                                                        }),
                                       kListLayer);
        });
}

void UnparalleledReadyScene::openCombatLog() {
    app_.send(msg::FightRecordMessage{}, waitFor<msg::FightRecordRespMessage>(10s))
        .onReply<msg::FightRecordRespMessage>(*this, [this](const auto& reply) {
            app_.showModule(std::make_unique<CombatLogList>(app_, reply.recordList), kListLayer);
        });
    // Seen as soon as asked for, even if the list never comes.
    localData::writeFightTime(engine().files(), true);
    RedDot::mark(*logButton_, false, RedDot::kNew);
}

void UnparalleledReadyScene::showRedDot() {
    if (localData::readFightTime(engine().files()) == false) RedDot::mark(*logButton_, true, RedDot::kNew);
}

void UnparalleledReadyScene::lookUp(const ArenaPlayer& entry) {
    app_.send(msg::ReqPlayerFormationMessage{entry.roleId}, waitFor<msg::ReqPlayerFormationRespMessage>(10s));
}

void UnparalleledReadyScene::showLineup(const std::string& friendId) {
    // The row last tapped on an open ranking, else the card of the player that the reply names.
    const ArenaPlayer* entry = ranking_ && rankingPick_ ? &*rankingPick_ : nullptr;
    if (!entry) {
        const auto& cards = lobby().playerInfo;
        const auto card = std::ranges::find(cards, friendId, &ArenaPlayer::roleId);
        if (card == cards.end()) return;
        entry = &*card;
    }
    app_.showModule(std::make_unique<PvpDetails>(app_, *entry, app_.user().pvpTroops), kPopupLayer);
}

void UnparalleledReadyScene::questionView() {
    const db::Arena* row = app_.db().pvpArena.find(app_.user().pvpname);
    if (!row) return;
    app_.showModule(std::make_unique<ArenaRulesPanel>(app_, *row, lobby().myRank), kPopupLayer).setName("rulesPanel");
}

}  // namespace ms
