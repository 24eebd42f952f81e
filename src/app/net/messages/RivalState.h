#pragma once

#include "app/net/messages/PossessionState.h"

// The pushes that tell of other players: the endless leaderboard, the arena, the expedition and the live room.

namespace ms::msg {

/// The client enters the endless lobby when this arrives.
struct FriendEndless {
    int ranking = 0;
    int fagValue = 0;
    std::vector<EndlessEntry> sData;
    MS_MESSAGE(FRIEND_ENDLESS, ranking, fagValue, sData)
};

struct ArenaDataMessage {
    ArenaLobby lobby;
    MS_MESSAGE(ARENA_DATA_MESSAGE, lobby)
};

/// Someone has fought the player in the arena.
struct FightResultNotifyMessage {
    MS_MESSAGE(FIGHT_RESULT_NOTIFY_MESSAGE)
};

/// Asks for the expedition map.
struct EntryWarMapSceneMessage {
    MS_MESSAGE(ENTRY_WAR_MAP_SCENE_MESSAGE)
};

struct EntryWarMapSceneRespMessage {
    ExpeditionState battleData;
    MS_MESSAGE(ENTRY_WAR_MAP_SCENE_RESP_MESSAGE, battleData)
};

/// Another player's side of a battle.
struct PlayerSnapshot {
    struct General {
        int heroId = 0;  ///< 0 for an empty seat.
        int lv = 0;
        int star = 0;
        int gradeIndex = 0;
        std::vector<SkillLevel> heroSkills;
        MS_FIELDS(heroId, lv, star, gradeIndex, heroSkills)
    };
    struct Wear {
        int heroId = 0;
        std::vector<WornItem> pvpEquipWear;
        MS_FIELDS(heroId, pvpEquipWear)
    };

    std::string playerId;
    std::string playerName;
    std::string pic;
    int power = 0;
    int defense = 0;
    int score = 0;
    std::vector<TalentLevel> talent;
    MotherData motherData;
    std::vector<General> sData;  ///< In seat order.
    std::vector<Wear> heroEquipWear;
    MS_FIELDS(playerId, playerName, pic, power, defense, score, talent, motherData, sData, heroEquipWear)
};

struct EntryFightRespMessage {
    PlayerSnapshot opponent;
    MS_MESSAGE(ENTRY_FIGHT_RESP_MESSAGE, opponent)
};

struct EntryWarBattleRespMessage {
    PlayerSnapshot opponent;
    MS_MESSAGE(ENTRY_WAR_BATTLE_RESP_MESSAGE, opponent)
};

struct SendRoomInfoMessage {
    struct Rival {
        HashId userId;
        int userType = 0;  ///< 0 a player, 1 the computer.
        bool isHost = false;
        MS_FIELDS(userId, userType, isHost)
    };

    std::uint32_t roomHashId = 0;
    std::string roomToken;
    Rival userinfo;
    HashId currentUserId;
    std::string serverAddr;
    std::uint16_t serverPort = 0;
    MS_MESSAGE(SEND_ROOM_INFO_MESSAGE, roomHashId, roomToken, userinfo, currentUserId, serverAddr, serverPort)
};

/// This client drops out of the live match.
struct RevClientChangePvpState {
    MS_MESSAGE(REV_CLIENT_CHANGE_PVP_STATE)
};

}  // namespace ms::msg
