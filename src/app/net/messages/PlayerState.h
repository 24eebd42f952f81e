#pragma once

#include "app/net/messages/Records.h"

// The pushes that keep the client's record of the player and its progress in step with the server.

namespace ms::msg {

struct PlayerInfo {
    std::string userID;
    std::string sName;
    int dwMoney = 0;
    int RMB = 0;  ///< Diamonds.
    int wLv = 0;
    int wVipLv = 0;
    int dwExp = 0;
    int collide = 0;
    int wLiveMax = 0;   ///< Energy held.
    int dwNextSec = 0;  ///< Seconds until the next point of energy.
    int power = 0;
    int defense = 0;
    int score = 0;
    std::string pic;
    int pvpNum = 0;
    int dayEnergy = 0;
    int rechargeDiamond = 0;
    int accumulDay = 0;
    MS_MESSAGE(PLAYER_INFO, userID, sName, dwMoney, RMB, wLv, wVipLv, dwExp, collide, wLiveMax, dwNextSec, power,
               defense, score, pic, pvpNum, dayEnergy, rechargeDiamond, accumulDay)
};

struct GasInfo {
    int wGasAmount = 0;  ///< A negative amount is ignored.
    int lNextSec = 0;
    MS_MESSAGE(GAS_INFO, wGasAmount, lNextSec)
};

struct ChapterInfo {
    struct Stage {
        int taskId = 0;
        int sweepCounts = 0;
        int buyCounts = 0;
        std::array<bool, 3> starList{};
        std::vector<int> passTimeBox;
        MS_FIELDS(taskId, sweepCounts, buyCounts, starList, passTimeBox)
    };

    std::vector<Stage> sData;
    std::vector<Stage> sElite;
    MS_MESSAGE(CHAPTER_INFO, sData, sElite)
};

/// The mark of a side tutorial; a value of 1 is done.
struct ProgressStatus {
    int statusName = 0;
    int value = 0;
    MS_FIELDS(statusName, value)
};

struct SendProgrssStatusInfo {
    std::vector<ProgressStatus> sData;
    MS_MESSAGE(SEND_PROGRSS_STATUS_INFO, sData)
};

struct RecvSetProgressStatus {
    ProgressStatus sData;
    MS_MESSAGE(RECV_SET_PROGRESS_STATUS, sData)
};

/// In both directions: the last tutorial step completed.
struct NoobProgress {
    int newbieID = 0;
    MS_MESSAGE(NOOB_PROGRESS, newbieID)
};

/// In both directions: 1 when story dialogues are switched off.
struct SkipPlot {
    int dramaComper = 0;
    MS_MESSAGE(SKIP_PLOT, dramaComper)
};

/// In both directions: 1 once the scripted first battle is done.
struct PassNewscene {
    int initialTask = 0;
    MS_MESSAGE(PASS_NEWSCENE, initialTask)
};

/// Reports the strength that the client has worked out.
struct SavePowerDefense {
    int power = 0;
    int defense = 0;
    MS_MESSAGE(SAVE_POWER_DEFENSE, power, defense)
};

struct ResTaskInfo {
    enum class Change { replace, add, remove };

    Change type = Change::replace;
    std::vector<Mission> sData;
    MS_MESSAGE(RES_TASK_INFO, type, sData)
};

struct ResActivInfo {
    struct Attempts {
        int activID = 0;
        int num = 0;
        MS_FIELDS(activID, num)
    };

    std::vector<Attempts> sData;
    int dayDekaronReset = 0;
    MS_MESSAGE(RES_ACTIV_INFO, sData, dayDekaronReset)
};

struct TalentInfo {
    int sumNum = 0;
    int num = 0;
    std::vector<TalentLevel> sData;
    MS_MESSAGE(TALENT_INFO, sumNum, num, sData)
};

/// The talent points after a new player level.
struct PlayerLvTalent {
    int sumNum = 0;
    int num = 0;
    MS_MESSAGE(PLAYERlV_TALENT, sumNum, num)
};

/// Despite its name, the server's list of opened features.
struct ReqFunctionInfo {
    struct Function {
        int funcType = 0;
        bool openState = false;
        bool isEnter = false;
        MS_FIELDS(funcType, openState, isEnter)
    };

    std::vector<Function> funcOpenList;
    MS_MESSAGE(REQ_FUNCTION_INFO, funcOpenList)
};

/// Reports the first entry into a gated feature.
struct ReqIsEnterFunction {
    int funcType = 0;
    MS_MESSAGE(REQ_IS_ENTER_FUNCTION, funcType)
};

struct UseDiamondUnlokcFunction {
    int funcType = 0;
    int diamondNum = 0;
    MS_MESSAGE(USE_DIAMOND_UNLOKC_FUNCTION, funcType, diamondNum)
};

struct UseDiamondUnlokcFunctionResult {
    int funcType = 0;
    MS_MESSAGE(USE_DIAMOND_UNLOKC_FUNCTION_RESULT, funcType)
};

enum class PropKind { doubleDrop = 1, revive, ram };

struct FightPropsInfo {
    struct Prop {
        PropKind propType = PropKind::doubleDrop;
        int havaNum = 0;
        int buyNum = 0;  ///< Bought today.
        MS_FIELDS(propType, havaNum, buyNum)
    };

    std::vector<Prop> sData;
    MS_MESSAGE(FIGHT_PROPS_INFO, sData)
};

}  // namespace ms::msg
