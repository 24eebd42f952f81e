// Other players: friends, the endless leaderboard, the arena, the expedition and the live room.

#include "app/core/handlers/Handlers.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/Expedition.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/System.h"
#include "app/rules/LocalData.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Snapshots.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

/// The records go to the list that was asked for (the answers' handlers).
void friendList(const PushTarget& to, const msg::SendFriendInfo& list) {
    User& user = to.user;
    user.allPageNum = list.allPageNum;
    user.surPlusNum = list.surPlusNum;
    user.isHaveEnergy = list.isHaveEnergy;
    user.quantity = list.quantity;
    user.maxSize = list.maxSize;
}

/// The screen that gave marks the friend in the list it shows.
void energyGiven(const PushTarget& to, const msg::GiveGasToFriendResult& gift) {
    to.user.surPlusNum = gift.surplusNum;
}

// Only the capacity changes here; the `quantity` and paging counters that `friendList` stored stay
// as they were.
void friendLimit(const PushTarget& to, const msg::ExpandFriendLimitResult& limit) {
    to.user.maxSize = limit.maxSize;
}

// The new suggestions replace the earlier ones as a whole, so nothing is merged and no entry needs
// to be matched up.
void recommendedPlayers(const PushTarget& to, const msg::RecommendFriendResult& recommended) {
    to.user.recommendFriend = recommended.friendInfoList;
}

void playerFound(const PushTarget& to, const msg::FindFriendResult& found) {
    to.user.searchFriend = found.friendInfo;
}

// Stores the board, then reports the player's own medals to the task progress. The ranking doubles
// as the position of his row: with a ranking of 3, his medals are read from the third entry of
// `sData`.
void endlessList(const PushTarget& to, const msg::FriendEndless& board) {
    User& user = to.user;
    user.ranking = board.ranking;
    user.friendInfo = board.sData;
    user.EndlessFag = board.fagValue;

    const EndlessEntry* own = findNth(board.sData, board.ranking);
    // A ranking that has no entry in the list ends the handler here: the board is already stored,
    // but no task is touched.
    if (!own) return;
    int place = 0;
    // One report for each medal colour, with the place counted up in step. An entry with 4, 0 and
    // 2 medals gives num 4 for ranking 1, num 0 for ranking 2 and num 2 for ranking 3; a zero is
    // reported too.
    for (const int medals : {own->first, own->second, own->third})
        PublicMethod::updateTask(user, to.database, TaskCode::endlessMedals, {.num = medals, .ranking = ++place});
}

// Replaces the whole lobby. `arenaOpponents` and `arenaChallengesBought` only patch fields of what
// is stored here, so they have an effect only once a lobby is present.
void arenaLobby(const PushTarget& to, const msg::ArenaDataMessage& arena) {
    to.user.arenaData = arena.lobby;
}

void arenaOpponents(const PushTarget& to, const msg::FlushPlayerInfoRespMessage& reply) {
    // Without a lobby there is nothing to patch, and the new opponents are dropped.
    if (to.user.arenaData) to.user.arenaData->playerInfo = reply.playerInfo;
}

void arenaChallengesBought(const PushTarget& to, const msg::BuyChallengeTimesRespMessage& reply) {
    if (!to.user.arenaData) return;
    // A reference, so that the three assignments change the stored lobby and not a copy. Its
    // opponents stay untouched.
    ArenaLobby& lobby = *to.user.arenaData;
    lobby.surplusChallengeTimes = reply.surplusChallengeTimes;
    lobby.challengeTimes = reply.challengeTimes;
    lobby.buyTimesFee = reply.buyTimesFee;
}

void arenaLineup(const PushTarget& to, const msg::ReqPlayerFormationRespMessage& reply) {
    to.user.pvpTroops = reply.sData;
}

/// The standing after a reported arena fight.
void arenaStanding(const PushTarget& to, const msg::PvpFightFinishReqResult& standing) {
    to.user.pvpNum = standing.num;
}

// The message's body is not read: its arrival alone advances the task.
void arenaSettled(const PushTarget& to, const msg::FightSettleRespMessage&) {
    PublicMethod::updateTask(to.user, to.database, TaskCode::arenaSettled);
}

/// A live duel counts once the logic server has settled it, for both sides.
void liveDuelSettled(const PushTarget& to, const msg::OperateResult& result) {
    // The result names the request it answers in `wMsgID`, so both the id and the success must be
    // checked; other answers of this type change nothing here.
    if (result.wMsgID == MsgID::FIGHTEND_NOTICE && result.succeeded())
        PublicMethod::updateTask(to.user, to.database, TaskCode::duelFought);
}

void attackedInArena(const PushTarget& to, const msg::FightResultNotifyMessage&) {
    localData::writeFightTime(to.files, false);
}

/// The map's entry, a chest opened and a reset all carry the whole chain.
template <class Reply>
void expeditionMap(const PushTarget& to, const Reply& reply) {
    to.user.expedition = reply.battleData;
}

// Fits any entry message with an `opponent`. Both the arena and the expedition write the same
// field, so the latest entry replaces the opponent of the one before.
template <class Entry>
void pvpPlayerInfo(const PushTarget& to, const Entry& entry) {
    to.user.pvpPlayerData = PublicMethod::opponentOf(to.database, entry.opponent);
}

void createRoomSucce(const PushTarget& to, const msg::SendRoomInfoMessage& room) {
    User& user = to.user;
    user.roomID = room.roomHashId;
    // Built anew from three fields, so nothing of an earlier room's opponent is carried over.
    user.otherUser = OtherUser{room.userinfo.userId, room.userinfo.userType, room.userinfo.isHost};
    user.userHashID = room.currentUserId;
    user.pvpServeIp = room.serverAddr;
    user.pvpPort = room.serverPort;
}

}  // namespace

// The handlers above are local to this file and run only through this list, so a new one must be
// added here. The templates are named with their message type because it cannot be deduced from a
// bare name.
void applyRivalPush(const PushTarget& target, const Message& message) {
    dispatchPush(target, message, friendList, energyGiven, friendLimit, recommendedPlayers, playerFound, endlessList,
                 arenaLobby, arenaOpponents, arenaChallengesBought, arenaLineup, arenaStanding, arenaSettled,
                 liveDuelSettled, attackedInArena, expeditionMap<msg::EntryWarMapSceneRespMessage>,
                 expeditionMap<msg::OpenBoxRespMessage>, expeditionMap<msg::ResetWarsRespMessage>,
                 pvpPlayerInfo<msg::EntryFightRespMessage>, pvpPlayerInfo<msg::EntryWarBattleRespMessage>,
                 createRoomSucce);
}

}  // namespace ms
