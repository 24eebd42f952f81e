#pragma once

#include "app/net/messages/Records.h"

// The arena lobby's requests, a challenge, and the report of its fight.

namespace ms::msg {

/// Asks for other opponents. Answered by `FlushPlayerInfoResp`.
struct FlushPlayerInfoMessage {
    MS_MESSAGE(FLUSH_PLAYER_INFO_MESSAGE)
};

struct FlushPlayerInfoRespMessage {
    std::vector<ArenaPlayer> playerInfo;
    MS_MESSAGE(FLUSH_PLAYER_INFO_RESP_MESSAGE, playerInfo)
};

/// Claims the ranking reward once its countdown has run out.
struct RecvAwardMessage {
    MS_MESSAGE(RECV_AWARD_MESSAGE)
};

struct RecvAwardRespMessage {
    int gold = 0;
    int demond = 0;
    int mengJiangNum = 0;
    int awardTime = 0;  ///< Seconds until the next claim.
    MS_MESSAGE(RECV_AWARD_RESP_MESSAGE, gold, demond, mengJiangNum, awardTime)
};

/// Pays diamonds to end the wait before the next challenge.
struct CleanBattleCdMessage {
    MS_MESSAGE(CLEAN_BATTLE_CD_MESSAGE)
};

struct BuyChallengeTimesMessage {
    MS_MESSAGE(BUY_CHALLENGE_TIMES_MESSAGE)
};

struct BuyChallengeTimesRespMessage {
    int surplusChallengeTimes = 0;
    int challengeTimes = 0;
    int buyTimesFee = 0;  ///< The price of the next purchase.
    MS_MESSAGE(BUY_CHALLENGE_TIMES_RESP_MESSAGE, surplusChallengeTimes, challengeTimes, buyTimesFee)
};

struct FightRecordMessage {
    MS_MESSAGE(FIGHT_RECORD_MESSAGE)
};

/// One arena fight of the player, as the combat log shows it.
struct FightRecord {
    ArenaPlayer rankInfo;  ///< The other side.
    int fightType = 0;     ///< 1 the player challenged, 2 he was challenged.
    int fightResult = 0;   ///< 1 won, 2 lost, 3 drawn, from the player's side.
    int variedRank = 0;    ///< Positive when the player rose.
    int fightTime = 0;     ///< Seconds ago.

    bool operator==(const FightRecord&) const = default;
    MS_FIELDS(rankInfo, fightType, fightResult, variedRank, fightTime)
};

struct FightRecordRespMessage {
    std::vector<FightRecord> recordList;  ///< Newest first.
    MS_MESSAGE(FIGHT_RECORD_RESP_MESSAGE, recordList)
};

struct ReqRankInfoMessage {
    MS_MESSAGE(REQ_RANK_INFO_MESSAGE)
};

struct RankInfoRespMessage {
    std::vector<ArenaPlayer> rankInfo;  ///< From the top.
    MS_MESSAGE(RANK_INFO_RESP_MESSAGE, rankInfo)
};

/// Challenges a player of the lobby; the server answers with the opponent's snapshot, then acknowledges.
struct EntryFightMessage {
    std::string roleId;
    MS_MESSAGE(ENTRY_FIGHT_MESSAGE, roleId)
};

enum class DuelOutcome { loss = 0, win = 1, draw = 2 };

/// The end of an arena fight, reported once.
struct PvpFightFinish {
    DuelOutcome fightResult = DuelOutcome::loss;
    std::string roleId;  ///< The opponent.
    MS_MESSAGE(PVP_FIGHT_FINISH, fightResult, roleId)
};

/// The player's rank after the fight, and the challenges left today.
struct PvpFightFinishReqResult {
    int rank = 0;
    int num = 0;
    MS_MESSAGE(PVP_FIGHT_FINISH_REQ_RESULT, rank, num)
};

/// What the fight earned. The server may turn a reported win into a loss (0 or 3) or a draw (2).
struct FightSettleRespMessage {
    int fightResult = 0;
    int goldNum = 0;
    int mengJiangNum = 0;
    MS_MESSAGE(FIGHT_SETTLE_RESP_MESSAGE, fightResult, goldNum, mengJiangNum)
};

/// Another player's lineup, for the lineup popup.
struct ReqPlayerFormationMessage {
    std::string friendId;
    MS_MESSAGE(REQ_PLAYER_FORMATION_MESSAGE, friendId)
};

struct ReqPlayerFormationRespMessage {
    std::string friendId;
    std::vector<TeamMember> sData;  ///< In seat order.
    MS_MESSAGE(REQ_PLAYER_FORMATION_RESP_MESSAGE, friendId, sData)
};

}  // namespace ms::msg
