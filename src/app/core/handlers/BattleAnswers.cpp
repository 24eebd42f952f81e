// Answers to the roads into and out of battles: a stage entered, a result booked, attempts bought, a duel opened.
// The record follows them whether or not the screen that asked is still open.

#include "app/core/handlers/Handlers.h"
#include "app/db/ItemRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/Campaign.h"
#include "app/net/messages/Results.h"
#include "app/net/messages/System.h"
#include "app/rules/Inventory.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/StageNavigation.h"

namespace ms {
namespace {

/// The current stage is the one the server let the player into, whatever a chapter scan made of it meanwhile.
void stageEntered(const PushTarget& to, const msg::EnterStage& asked, const msg::OperateResult&) {
    if (asked.wType == StageEntry::campaign) to.user.taskID = asked.dwMissionID;
}

/// A won activity costs one of the series' attempts; a lost one, or one without a star, does not, as the server books
/// it. Its box counted it for the missions as it reported it.
void activityBooked(const PushTarget& to, const msg::ActivFinish& asked, const msg::OperateResult&) {
    const db::ActivityStage* row = to.database.activity.findById(asked.activId);
    if (asked.isWin != 1 || asked.dwScore <= 0 || !row) return;
    PublicMethod::useActivityAttempt(to.user, to.database, row->code);
}

/// The server pushes no fragments for a run: the client adds those that it reported.
void endlessBooked(const PushTarget& to, const msg::EndlessFinish& asked, const msg::EndlessFinishBack& back) {
    to.user.ranking = back.ranking;
    for (const GoodsCount& item : asked.item) {
        if (const db::Material* row = to.database.material.findById(item.id))
            PublicMethod::grant(to.user, to.database, Reward::material(row->code, item.goodNum));
    }
}

/// The server pushes nothing for a bought reset. A stage that the record does not hold is not opened by it.
void eliteAttemptsBought(const PushTarget& to, const msg::BuyEliteChapterCount& asked, const msg::OperateResult&) {
    const auto entry = to.user.eliteTask.find(asked.taskID);
    if (entry == to.user.eliteTask.end()) return;
    entry->second.sweepCounts = 0;
    ++entry->second.buyCounts;
}

/// What a live match left in the record must not make an arena fight look like one.
void arenaFightEntered(const PushTarget& to, const msg::EntryFightMessage&, const msg::OperateResult&) {
    User& user = to.user;
    user.otherUser.reset();
    user.pvpEvent = 0;
    user.isEndPvp = false;
    user.pvpname = User{}.pvpname;
}

void arenaCooldownCleared(const PushTarget& to, const msg::CleanBattleCdMessage&, const msg::OperateResult&) {
    if (to.user.arenaData) to.user.arenaData->battleCD = 0;
}

}  // namespace

void applyBattleAnswer(const PushTarget& target, const Message& request, const Message& answer) {
    dispatchAnswer(target, request, answer, stageEntered, activityBooked, endlessBooked, eliteAttemptsBought,
                   arenaFightEntered, arenaCooldownCleared);
}

}  // namespace ms
