// The hub's badges and notices, the mail and the gold mine.

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "app/core/handlers/Handlers.h"
#include "app/db/GunRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/HubState.h"
#include "app/net/messages/Missions.h"
#include "app/net/messages/Shops.h"
#include "app/net/messages/System.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Numbers.h"
#include "app/rules/TalentCommFun.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace ms {
namespace {

/// Each piece of equipment gets an entry of its own, so an absurd count must stop somewhere.
constexpr std::size_t kMostMailEntries = 2000;

/// The order of one day's attachments.
constexpr std::array kMailOrder{MailKind::diamond, MailKind::gold, MailKind::equipment, MailKind::material,
                                MailKind::energy};

// Reads the digits at the start of the text. With none there, from_chars leaves the number
// untouched, so "07" gives 7, "12th" gives 12 and an empty text gives 0.
int leadingNumber(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void addAttachments(std::vector<MailEntry>& entries, const msg::MailData& mail) {
    std::vector<std::string> date = split(mail.date, '/');
    // A date with fewer than three parts is padded with empty strings, which read as 0. Without
    // this the date[1] and date[2] below could reach past the end.
    date.resize(3);
    const auto attach = [&](MailKind kind, int count, int id = 0) {
        // The limit is on the list that all the mails share, not on one mail. The false returned
        // here is what ends the loop over pieces of equipment.
        if (count <= 0 || entries.size() == kMostMailEntries) return false;
        entries.push_back({mail.code, mail.title, mail.content, mail.date, leadingNumber(date[0]),
                           leadingNumber(date[1]), leadingNumber(date[2]), mail.days, kind, count, id});
        return true;
    };

    attach(MailKind::gold, mail.goldNum);
    attach(MailKind::diamond, mail.diamondNum);
    attach(MailKind::energy, mail.gasNum);
    for (const GoodsCount& items : mail.equipData) {
        // A goodNum of 3 makes three entries with a count of 1 each. Once one is refused the rest
        // would be too, so the loop stops there.
        for (int piece = 0; piece < items.goodNum; ++piece) {
            if (!attach(MailKind::equipment, 1, items.id)) break;
        }
    }
    for (const GoodsCount& material : mail.materialData) attach(MailKind::material, material.goodNum, material.id);
}

// The newest day comes first, and within a day the order is that of kMailOrder. A kind missing
// from that array would be found at its end and so sort last.
bool isListedBefore(const MailEntry& a, const MailEntry& b) {
    const auto dateOf = [](const MailEntry& entry) { return std::tuple(entry.nYear, entry.nMonth, entry.nDay); };
    if (dateOf(a) != dateOf(b)) return dateOf(a) > dateOf(b);
    return std::ranges::find(kMailOrder, a.type) < std::ranges::find(kMailOrder, b.type);
}

// Serves both mail messages, and each replaces the whole list. The count set below is of entries,
// not of letters: a mail with gold and two pieces of equipment adds 3, and one with nothing
// attached adds none. The sort is stable, so entries of equal rank stay in the order in which they
// were attached.
template <class MailList>
void mailInfo(const PushTarget& to, const MailList& list) {
    to.user.emailInfo.clear();
    for (const msg::MailData& mail : list.mailData) addAttachments(to.user.emailInfo, mail);
    std::ranges::stable_sort(to.user.emailInfo, isListedBefore);
    // The city's count is that of the mail still to be opened.
    if constexpr (std::is_same_v<MailList, msg::SendNotReceiveMail>)
        to.user.emailCount = static_cast<int>(to.user.emailInfo.size());
}

void mailCount(const PushTarget& to, const msg::SendMailCounts& mail) {
    // The server's own figure stands here until the next list of unopened mail, a claim or another
    // count changes it.
    to.user.emailCount = mail.counts;
}

void noticeInfo(const PushTarget& to, const msg::NoticeInfo& info) {
    to.user.noticeInfo = {info.isOpen, info.no, info.sData};
}

/// Empty unless the text is a JSON object.
NoticeParams noticeParams(const std::string& text) {
    NoticeParams params;
    // With exceptions turned off, text that does not parse gives a discarded value, which is no
    // object, so the check below covers bad input too.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return params;
    for (const auto& [key, value] : object.items()) {
        // Strings are taken as they are and numbers are turned into text. A boolean, a null or a
        // nested value leaves no entry.
        if (value.is_string()) params[key] = value.get<std::string>();
        if (value.is_number()) params[key] = numberText(value.get<double>());
    }
    return params;
}

void rollingNotice(const PushTarget& to, const msg::RollingNoticeInfo& info) {
    const auto& line = info.rollingNoticeInfo;
    // Notices queue up behind those already waiting; a message without a line adds nothing.
    if (line) to.user.aunnounce.push_back({noticeParams(line->param), line->type, line->priority, line->times});
}

/// The gold an hour of the mine's generals with the mine's talent, as the mine's screen counts it, before the VIP
/// bonus; false when a general's row is gone, which ends the count where it stands.
bool sumMineYield(User& user, const Database& database) {
    // A negative talent value counts as 0, so the talent can raise the yield but not lower it.
    const double talent = std::max(0.0, TalentCommFun::getTalentVale(database, user.talent, Talent::mineYield));
    user.produce_h = 0;
    for (const int index : user.heroIndexList) {
        const Hero* hero = user.findHero(index);
        // An index without a general is passed over and the sum goes on, unlike a general without
        // a row.
        if (!hero) continue;
        const db::Gun* row = database.guns.find(hero->id);
        if (!row) {
            writeLog("_____英雄配置表不存在改英雄数据_____");
            return false;
        }
        const double gold = valueAtLevel(row->goldMine, hero->star);
        // A yield of 100 with a talent value of 0.2 adds 120.
        user.produce_h += gold + talent * gold;
    }
    return true;
}

void goldMineInfo(const PushTarget& to, const msg::ReqGoldHoleResult& mine) {
    User& user = to.user;
    user.heroIndexList = mine.heroIndex;
    user.produceLimit = mine.produceLimit;
    user.produce = mine.produce;
    // The sum must come first, as it refills produce_h and tells whether every row was found. If
    // so, 500 held against a limit of 400 becomes 400; if not, the server's figure stands
    // uncapped.
    if (sumMineYield(user, to.database)) user.produce = std::min(user.produce, user.produceLimit);
}

/// A harvest takes all that the mine was last known to hold.
void mineHarvested(const PushTarget& to, const msg::OperateResult& result) {
    // OperateResult acknowledges requests of many kinds, so the message ID has to be checked
    // before the mine is emptied.
    if (result.wMsgID != MsgID::GET_GOLD_MINE || !result.succeeded()) return;
    User& user = to.user;
    user.produce = 0;
    user.isUpperLimit = 0;
    PublicMethod::updateTask(user, to.database, TaskCode::mineHarvest);
}

void mineFull(const PushTarget& to, const msg::GoldMinbeIsUpperLimit& mine) {
    to.user.isUpperLimit = mine.isUpperLimit;
}

void signRewards(const PushTarget& to, const msg::ExistsSignRewardCounts& rewards) {
    // Here itemType is the number of sign rewards still to be taken: daySigned and boxOpened each
    // take one off it, down to 0.
    to.user.itemType = rewards.itemType;
}

void signInfo(const PushTarget& to, const msg::SendSignInfo& info) {
    User& user = to.user;
    user.signDays = info.signDays;
    user.cumulativeSign = info.cumulativeSignReward;
    user.allSignNum = info.cumulativeDays;
    // An empty time leaves the last known one in place.
    if (!info.serverTime.empty()) user.severTime = info.serverTime;
}

void firstPurchase(const PushTarget& to, const msg::RechargeInfo& info) {
    to.user.rechargeState = info.isRecharge;
}

/// The hero event has a record of its own.
void rechargeEvent(const PushTarget& to, const msg::SendRechargeGainedCodes& event) {
    // The record is replaced whole in either branch. Between such pushes eventClaimed adds the
    // claimed ids to the same records.
    if (event.type == static_cast<int>(db::EventType::heroEvent)) {
        to.user.topUpHero = {event.ids, event.info};
    } else {
        to.user.rechargeActivity[event.type] = {event.ids, event.info};
    }
}

void pastEvents(const PushTarget& to, const msg::SendOverdueType& events) {
    to.user.pastActivity = events.typeArr;
}

void carnivalOpen(const PushTarget& to, const msg::IsOpenCarnival& carnival) {
    to.user.isOpenServer = carnival.isOpen;
}

}  // namespace

void applyHubPush(const PushTarget& target, const Message& message) {
    // The second parameter of each handler decides which message it takes, so mailInfo is listed
    // once for each of its two types.
    dispatchPush(target, message, mailInfo<msg::SendMailInfo>, mailInfo<msg::SendNotReceiveMail>, mailCount, noticeInfo,
                 rollingNotice, goldMineInfo, mineHarvested, mineFull, signRewards, signInfo, firstPurchase,
                 rechargeEvent, pastEvents, carnivalOpen);
}

}  // namespace ms
