#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/net/messages/Records.h"

// What reaches a player from the world around: mail, notices and the opponent of a live match.

namespace ms {

enum class MailKind { gold = 1, diamond, energy, equipment, material };

/// One attachment of a mail.
struct MailEntry {
    std::string mailCode;
    std::string title;
    std::string content;
    std::string date;  ///< year/month/day
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    int days = 0;
    MailKind type = MailKind::gold;
    int num = 0;
    int id = 0;  ///< Of the item or material.

    bool operator==(const MailEntry&) const = default;
    MS_FIELDS(mailCode, title, content, date, nYear, nMonth, nDay, days, type, num, id)
};

struct NoticeBoard {
    int isAutoOpen = 0;  ///< 1 when the hub should open the board by itself, 2 once it did.
    int noticeNo = 0;
    std::vector<Notice> noticeData;

    bool operator==(const NoticeBoard&) const = default;
    MS_FIELDS(isAutoOpen, noticeNo, noticeData)
};

/// "param1", "param2", ... as texts.
using NoticeParams = std::map<std::string, std::string>;

struct RollingNotice {
    NoticeParams param;
    int typeNum = 0;
    int priority = 0;
    int times = 0;

    bool operator==(const RollingNotice&) const = default;
    MS_FIELDS(param, typeNum, priority, times)
};

/// The opponent of a live match.
struct OtherUser {
    HashId userId;
    int userType = 0;      ///< 0 a player, 1 the computer.
    bool isHost = false;   ///< The opponent hosts the fight; otherwise this client does.
    int state = 0;         ///< The opponent's ready mask.
    bool islocke = false;  ///< The opponent has left the app.

    bool operator==(const OtherUser&) const = default;
    MS_FIELDS(userId, userType, isHost, state, islocke)
};

}  // namespace ms
