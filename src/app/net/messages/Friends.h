#pragma once

#include "app/net/messages/Records.h"

// Game friends: the lists, energy gifts, search, recommendations and the friend limit.

namespace ms::msg {

/// `type` 1 asks for the platform friends, 2 for the game friends; 0 continues the list shown.
struct ReqFriendInfo {
    int pageNum = 0;
    int type = 0;
    MS_MESSAGE(REQ_FRIEND_INFO, pageNum, type)
};

struct SendFriendInfo {
    std::vector<FriendRecord> friendInfoList;
    int allPageNum = 0;
    int surPlusNum = 0;
    int isHaveEnergy = 0;
    int quantity = 0;
    int maxSize = 0;
    MS_MESSAGE(SEND_FRIEND_INFO, friendInfoList, allPageNum, surPlusNum, isHaveEnergy, quantity, maxSize)
};

struct ReqOneFriendInfo {
    std::string friendID;
    int friendType = 0;
    MS_MESSAGE(REQ_ONE_FRIEND_INFO, friendID, friendType)
};

struct SendOneFriendInfo {
    std::optional<FriendRecord> friendInfo;
    std::optional<std::vector<TeamMember>> item;
    MS_MESSAGE(SEND_ONE_FRIEND_INFO, friendInfo, item)
};

struct GiveGasToFriend {
    std::string friendID;
    int friendType = 0;
    MS_MESSAGE(GIVE_GAS_TO_FRIEND, friendID, friendType)
};

struct GiveGasToFriendResult {
    std::string friendID;
    int surplusNum = 0;
    MS_MESSAGE(GIVE_GAS_TO_FRIEND_RESULT, friendID, surplusNum)
};

struct ReqGiveGasInfo {
    MS_MESSAGE(REQ_GIVE_GAS_INFO)
};

struct GasGift {
    std::string friendId;
    std::string friendName;
    int gasNum = 0;
    std::string headicon;
    bool operator==(const GasGift&) const = default;
    MS_FIELDS(friendId, friendName, gasNum, headicon)
};

struct SendGiveGasInfo {
    std::vector<GasGift> giveGasList;
    MS_MESSAGE(SEND_GIVE_GAS_INFO, giveGasList)
};

/// Collects the gifts of the givers named.
struct GetFriendGiveGas {
    std::vector<std::string> friendID;
    MS_MESSAGE(GET_FRIEND_GIVE_GAS, friendID)
};

struct RecommendFriend {
    MS_MESSAGE(RECOMMEND_FRIEND)
};

struct RecommendFriendResult {
    std::vector<FriendRecord> friendInfoList;
    MS_MESSAGE(RECOMMEND_FRIEND_RESULT, friendInfoList)
};

struct AddGameFriend {
    std::string friendID;
    std::string friendName;
    std::string headicon;
    MS_MESSAGE(ADD_GAME_FRIEND, friendID, friendName, headicon)
};

/// `friendNum` is the new friend's place in the game list, from 1.
struct AddGameFriendResult {
    std::optional<int> friendNum;
    int isGetEnergy = 0;
    MS_MESSAGE(ADD_GAME_FRIEND_RESULT, friendNum, isGetEnergy)
};

struct DelGameFriend {
    std::vector<std::string> deleteItem;
    MS_MESSAGE(DEL_GAME_FRIEND, deleteItem)
};

struct ExpandFriendLimit {
    MS_MESSAGE(EXPAND_FRIEND_LIMIT)
};

struct ExpandFriendLimitResult {
    int maxSize = 0;
    MS_MESSAGE(EXPAND_FRIEND_LIMIT_RESULT, maxSize)
};

struct FindFriend {
    std::string friendID;
    MS_MESSAGE(FIND_FRIEND, friendID)
};

/// `isadd` is 1 when the player found is already a friend.
struct FindFriendResult {
    FriendRecord friendInfo;
    int isadd = 0;
    MS_MESSAGE(FIND_FRIEND_RESULT, friendInfo, isadd)
};

}  // namespace ms::msg
