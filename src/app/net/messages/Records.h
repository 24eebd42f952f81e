#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/net/MessageBook.h"

// Records that travel inside messages and are kept in `User` just as they came.

namespace ms {

struct SkillLevel {
    int skillID = 0;
    int skillLv = 0;

    bool operator==(const SkillLevel&) const = default;
    MS_FIELDS(skillID, skillLv)
};

struct TalentLevel {
    int id = 0;   ///< The `id` of the talent's row.
    int num = 0;  ///< Points learnt.

    bool operator==(const TalentLevel&) const = default;
    MS_FIELDS(id, num)
};

/// An item as far as it matters in battle.
struct WornItem {
    int id = 0;
    int lv = 0;  ///< Its level and its intensify level together.

    bool operator==(const WornItem&) const = default;
    MS_FIELDS(id, lv)
};

/// An open mission.
struct Mission {
    int id = 0;     ///< The key of its `Tasks2` row.
    int speed = 0;  ///< Its progress.

    bool operator==(const Mission&) const = default;
    MS_FIELDS(id, speed)
};

/// An amount of an item or a material.
struct GoodsCount {
    int id = 0;
    int goodNum = 0;

    bool operator==(const GoodsCount&) const = default;
    MS_FIELDS(id, goodNum)
};

/// One seat of another player's lineup, as far as a portrait shows it.
struct TeamMember {
    int heroId = 0;  ///< The numeric id of a `Guns` row, 0 for an empty seat.
    int lv = 0;
    int star = 0;
    int gradeIndex = 0;

    bool operator==(const TeamMember&) const = default;
    MS_FIELDS(heroId, lv, star, gradeIndex)
};

struct FriendRecord {
    std::string friendID;
    std::string friendName;
    int lv = 0;
    int power = 0;
    int hardiness = 0;
    int chapterID = 0;  ///< The furthest stage passed.
    std::string chapterName;
    std::string headicon;
    int score = 0;
    int isGetEnergy = 0;  ///< 1 once the player has given this friend energy today.

    bool operator==(const FriendRecord&) const = default;
    MS_FIELDS(friendID, friendName, lv, power, hardiness, chapterID, chapterName, headicon, score, isGetEnergy)
};

/// A row of the endless leaderboard; its place is its position in the list.
struct EndlessEntry {
    std::string name;  ///< The account id.
    std::string icon;
    std::string playerId;  ///< The name shown.
    int weekRecord = 0;
    int highRecord = 0;
    int waveNum = 0;
    std::int64_t weekRecordTime = 0;
    int first = 0;  ///< Times placed first, second and third.
    int second = 0;
    int third = 0;
    int power = 0;
    int defense = 0;
    std::vector<TeamMember> item;  ///< The lineup.

    bool operator==(const EndlessEntry&) const = default;
    MS_FIELDS(name, icon, playerId, weekRecord, highRecord, waveNum, weekRecordTime, first, second, third, power,
              defense, item)
};

struct ArenaPlayer {
    std::string roleId;
    std::string headPic;
    int lv = 0;
    int rank = 0;
    std::string name;
    int power = 0;

    bool operator==(const ArenaPlayer&) const = default;
    MS_FIELDS(roleId, headPic, lv, rank, name, power)
};

/// The state of the arena lobby.
struct ArenaLobby {
    int myRank = 0;
    std::vector<ArenaPlayer> playerInfo;
    int surplusChallengeTimes = 0;
    int challengeTimes = 0;
    int battleCD = 0;     ///< Seconds before the next challenge.
    int cleanCost = 0;    ///< Diamonds to end that wait.
    int buyTimesFee = 0;  ///< Diamonds for more challenges.
    int awardTime = 0;    ///< Seconds until the ranking reward.

    bool operator==(const ArenaLobby&) const = default;
    MS_FIELDS(myRank, playerInfo, surplusChallengeTimes, challengeTimes, battleCD, cleanCost, buyTimesFee, awardTime)
};

struct ExpeditionState {
    int battleIndex = 1;     ///< The current stage, from 1.
    int isBattlePassed = 0;  ///< 1 once its guard is beaten.
    int isOpenBox = 0;       ///< 0 while its chest is closed.
    int guardsRoleId = 0;    ///< The general whose portrait stands for the guard.
    int power = 0;
    std::vector<TeamMember> playerData;
    int surpluseRecoverTimes = 0;  ///< Resets left today.
    int recoverTimes = 0;          ///< Resets used today.

    bool operator==(const ExpeditionState&) const = default;
    MS_FIELDS(battleIndex, isBattlePassed, isOpenBox, guardsRoleId, power, playerData, surpluseRecoverTimes,
              recoverTimes)
};

/// Names a player inside a live match.
struct HashId {
    std::uint32_t id1 = 0;
    std::uint32_t id2 = 0;
    std::uint32_t id3 = 0;

    bool empty() const { return *this == HashId{}; }

    auto operator<=>(const HashId&) const = default;
    MS_FIELDS(id1, id2, id3)
};

struct Notice {
    int order = 0;
    std::string title;
    int type = 0;  ///< The tab of the board that lists it.
    std::string content;

    bool operator==(const Notice&) const = default;
    MS_FIELDS(order, title, type, content)
};

struct CarnivalProgress {
    std::string code;
    int progress = 0;

    bool operator==(const CarnivalProgress&) const = default;
    MS_FIELDS(code, progress)
};

/// How far the player has come towards one gift of a recharge event.
struct RechargeCount {
    int id = 0;
    int num = 0;

    bool operator==(const RechargeCount&) const = default;
    MS_FIELDS(id, num)
};

}  // namespace ms
