#pragma once

#include "app/net/messages/PlayerState.h"
#include "app/net/messages/PossessionState.h"

// What a battle uses up, how it ended, and what that brings.

namespace ms {

enum class StageEntry { campaign = 1, endless, activity };

}  // namespace ms

namespace ms::msg {

/// Pays a stage's energy and opens its battle, whose report the server then expects. Answered by `GasInfo`.
struct EnterStage {
    StageEntry wType = StageEntry::campaign;
    int dwMissionID = 0;  ///< A stage id, or an activity stage's.
    MS_MESSAGE(ENTER_STAGE, wType, dwMissionID)
};

/// Opens a mothership station that costs nothing at its first level; only a refusal is answered.
struct ReqPosInfo {
    std::string code;
    int positionId = 0;
    MS_MESSAGE(REQ_POS_INFO, code, positionId)
};

/// Acknowledged with the kind in `dwParam`.
struct ReqUseProp {
    PropKind propType = PropKind::doubleDrop;
    MS_MESSAGE(REQ_USE_PROP, propType)
};

/// A ram paid for with a charge; only a refusal is answered.
struct UseCollideCounts {
    MS_MESSAGE(USE_COLLIDE_COUNTS)
};

struct FightFinish {
    enum class Sweep { once = 1, repeated };

    int dwMission = 0;
    int dwScore = 0;  ///< The stars won; 0 for a loss.
    Sweep sweepType = Sweep::once;
    int wType = 0;       ///< 1 for a loss.
    int dwGetMoney = 0;  ///< The server adds the talent's and the VIP's share of the star gold.
    int MonsterCount = 0;
    std::string BossCode;
    int timeDropNum = 0;
    std::vector<int> passTimeBox;
    std::vector<int> stars;
    MS_MESSAGE(FIGHT_FINISH, dwMission, dwScore, sweepType, wType, dwGetMoney, MonsterCount, BossCode, timeDropNum,
               passTimeBox, stars)
};

struct ActivFinish {
    int isWin = 0;
    int activId = 0;
    int taskId = 0;
    int dwScore = 0;
    int dwGetMoney = 0;
    MS_MESSAGE(ACTIV_FINISH, isWin, activId, taskId, dwScore, dwGetMoney)
};

/// Opens a result chest, counted from 0. Answered by `BoxInfo`, then acknowledged with the chest in `dwParam`.
struct OpenBoxInfo {
    int id = 0;
    MS_MESSAGE(OPEN_BOX_INFO, id)
};

struct BoxInfo {
    struct Chest {
        int index = 0;
        std::vector<GoodsCount> item;
        MS_FIELDS(index, item)
    };

    Chest sData;
    MS_MESSAGE(BOX_INFO, sData)
};

/// All that a repeated sweep has dropped, for display; the bags have been pushed by then.
struct SweepChapterResult {
    std::vector<GoodsCount> item;
    std::vector<EquipInfo::Item> equip;
    MS_MESSAGE(SWEEP_CHAPTER_RESULT, item, equip)
};

/// Opens an endless run, whose report the server then expects; only a refusal is answered.
struct ReqEnterEndless {
    MS_MESSAGE(REQ_ENTER_ENDLESS)
};

/// The score and the money are without their bonuses, the fragments with theirs.
struct EndlessFinish {
    int score = 0;
    int waveNum = 0;
    int money = 0;
    std::vector<GoodsCount> item;
    MS_MESSAGE(ENDLESS_FINISH, score, waveNum, money, item)
};

/// The fragments are not pushed: the client adds them when this arrives.
struct EndlessFinishBack {
    int ranking = 0;
    int weekRecord = 0;  ///< 1 for a new record, like the next.
    int highRecord = 0;
    int awardGas = 0;
    MS_MESSAGE(ENDLESS_FINISH_BACK, ranking, weekRecord, highRecord, awardGas)
};

}  // namespace ms::msg
