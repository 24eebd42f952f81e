// Other players: the endless leaderboard, the arena, the expedition and the live room.

#include "app/core/handlers/Handlers.h"
#include "app/rules/LocalData.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Snapshots.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

void endlessList(const PushTarget& to, const msg::FriendEndless& board) {
    User& user = to.user;
    user.ranking = board.ranking;
    user.friendInfo = board.sData;
    user.EndlessFag = board.fagValue;

    const EndlessEntry* own = findNth(board.sData, board.ranking);
    if (!own) return;
    int place = 0;
    for (const int medals : {own->first, own->second, own->third})
        PublicMethod::updateTask(user, to.database, TaskCode::endlessMedals, {.num = medals, .ranking = ++place});
}

void arenaLobby(const PushTarget& to, const msg::ArenaDataMessage& arena) {
    to.user.arenaData = arena.lobby;
}

void attackedInArena(const PushTarget& to, const msg::FightResultNotifyMessage&) {
    localData::writeFightTime(to.files, false);
}

void expeditionMap(const PushTarget& to, const msg::EntryWarMapSceneRespMessage& map) {
    to.user.expedition = map.battleData;
}

template <class Entry>
void pvpPlayerInfo(const PushTarget& to, const Entry& entry) {
    to.user.pvpPlayerData = PublicMethod::opponentOf(to.database, entry.opponent);
}

void createRoomSucce(const PushTarget& to, const msg::SendRoomInfoMessage& room) {
    User& user = to.user;
    user.roomID = room.roomHashId;
    user.otherUser = OtherUser{room.userinfo.userId, room.userinfo.userType, room.userinfo.isHost};
    user.userHashID = room.currentUserId;
    user.pvpServeIp = room.serverAddr;
    user.pvpPort = room.serverPort;
}

}  // namespace

void applyRivalPush(const PushTarget& target, const Message& message) {
    dispatchPush(target, message, endlessList, arenaLobby, attackedInArena, expeditionMap,
                 pvpPlayerInfo<msg::EntryFightRespMessage>, pvpPlayerInfo<msg::EntryWarBattleRespMessage>,
                 createRoomSucce);
}

}  // namespace ms
