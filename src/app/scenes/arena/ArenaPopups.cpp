// The lobby's popups: the ranking, the combat log with its red dot, a player's lineup, and the rules.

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

void UnparalleledReadyScene::openRanking() {
    app_.send(msg::ReqRankInfoMessage{}, waitFor<msg::RankInfoRespMessage>(10s))
        .onReply<msg::RankInfoRespMessage>(*this, [this](const auto& reply) {
            app_.show<PvpRankingList>(app_, reply.rankInfo, [this](const ArenaPlayer& entry) { lookUp(entry); });
        });
}

void UnparalleledReadyScene::openCombatLog() {
    app_.send(msg::FightRecordMessage{}, waitFor<msg::FightRecordRespMessage>(10s))
        .onReply<msg::FightRecordRespMessage>(
            *this, [this](const auto& reply) { app_.show<CombatLogList>(app_, reply.recordList); });
    // Seen as soon as asked for, even if the list never comes.
    localData::writeFightTime(engine().files(), true);
    RedDot::mark(*logButton_, false, RedDot::kNew);
}

void UnparalleledReadyScene::showRedDot() {
    if (localData::readFightTime(engine().files()) == false) RedDot::mark(*logButton_, true, RedDot::kNew);
}

void UnparalleledReadyScene::lookUp(const ArenaPlayer& entry) {
    // The reply names its player, so that a late answer for an earlier tap opens nothing.
    lookedUp_ = entry.roleId;
    app_.send(msg::ReqPlayerFormationMessage{entry.roleId}, waitFor<msg::ReqPlayerFormationRespMessage>(10s))
        .onReply<msg::ReqPlayerFormationRespMessage>(*this, [this, entry](const auto& reply) {
            if (reply.friendId != lookedUp_) return;
            lookedUp_.reset();
            constexpr std::uint8_t kShade = 178;
            app_.showModule(std::make_unique<PvpDetails>(app_, entry, app_.user().pvpTroops), {.alpha = kShade});
        });
}

void UnparalleledReadyScene::questionView() {
    const db::Arena* row = app_.db().pvpArena.find(app_.user().pvpname);
    if (!row) return;
    constexpr std::uint8_t kShade = 178;
    app_.showModule(std::make_unique<ArenaRulesPanel>(app_, *row, lobby().myRank), {.alpha = kShade})
        .setName("rulesPanel");
}

}  // namespace ms
