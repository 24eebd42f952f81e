#pragma once

#include "app/net/messages/Records.h"

// The pushes behind the hub's badges, its notices, the mail and the gold mine.

namespace ms::msg {

struct NoticeInfo {
    int isOpen = 0;
    int no = 0;
    std::vector<Notice> sData;
    MS_MESSAGE(NOTICE_INFO, isOpen, no, sData)
};

struct RollingNoticeInfo {
    struct Line {
        std::string param;  ///< A JSON object with the keys "param1", "param2", ...
        int type = 0;
        int priority = 0;
        int times = 0;
        MS_FIELDS(param, type, priority, times)
    };

    std::optional<Line> rollingNoticeInfo;
    MS_MESSAGE(ROLLING_NOTICE_INFO, rollingNoticeInfo)
};

/// Also ends the wait of the gate login.
struct SendMailCounts {
    int counts = 0;
    MS_MESSAGE(SEND_MAIL_COUNTS, counts)
};

struct MailData {
    std::string code;
    std::string title;
    std::string content;
    std::string date;  ///< year/month/day
    int days = 0;
    int goldNum = 0;
    int diamondNum = 0;
    int gasNum = 0;
    std::vector<GoodsCount> equipData;
    std::vector<GoodsCount> materialData;
    MS_FIELDS(code, title, content, date, days, goldNum, diamondNum, gasNum, equipData, materialData)
};

struct SendMailInfo {
    std::vector<MailData> mailData;
    MS_MESSAGE(SEND_MAIL_INFO, mailData)
};

/// The mail that is left after taking everything that fitted.
struct SendNotReceiveMail {
    std::vector<MailData> mailData;
    MS_MESSAGE(SEND_NOT_RECEIVE_MAIL, mailData)
};

struct ReqGoldHoleResult {
    std::vector<int> heroIndex;
    int produceLimit = 0;
    int produce = 0;
    MS_MESSAGE(REQ_GOLD_HOLE_RESULT, heroIndex, produceLimit, produce)
};

struct GoldMinbeIsUpperLimit {
    int isUpperLimit = 0;
    MS_MESSAGE(GOLD_MINBE_IS_UPPER_LIMIT, isUpperLimit)
};

struct ExistsSignRewardCounts {
    int itemType = 0;
    MS_MESSAGE(EXISTS_SIGN_REWARD_COUNTS, itemType)
};

struct RechargeInfo {
    int isRecharge = 0;  ///< First recharge: 0 not yet, 1 gift claimable, 2 claimed.
    MS_MESSAGE(RECHARGE_INFO, isRecharge)
};

struct SendRechargeGainedCodes {
    int type = 0;
    std::vector<int> ids;
    std::vector<RechargeCount> info;
    MS_MESSAGE(SEND_RECHARGE_GAINED_CODES, type, ids, info)
};

struct SendOverdueType {
    std::vector<int> typeArr;
    MS_MESSAGE(SEND_OVERDUE_TYPE, typeArr)
};

struct IsOpenCarnival {
    int isOpen = 0;  ///< 0 while it runs.
    MS_MESSAGE(IS_OPEN_CARNIVAL, isOpen)
};

}  // namespace ms::msg
