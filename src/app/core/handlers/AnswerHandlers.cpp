// Answers that change the record by what was asked: acknowledged claims, deletions and upgrades, and replies that
// mean one thing to the city and another to a screen. The record follows them whether or not the screen that asked is
// open.

#include <algorithm>

#include "app/core/handlers/Handlers.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/Campaign.h"
#include "app/net/messages/Carnival.h"
#include "app/net/messages/Equipment.h"
#include "app/net/messages/Events.h"
#include "app/net/messages/Expedition.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/Generals.h"
#include "app/net/messages/Mail.h"
#include "app/net/messages/Missions.h"
#include "app/net/messages/Mothership.h"
#include "app/net/messages/Profile.h"
#include "app/net/messages/System.h"
#include "app/net/messages/Talents.h"
#include "app/rules/Carnival.h"
#include "app/rules/MissionProgress.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

using db::EventType;

constexpr int kFriendsAPage = 6;
constexpr int kPlatformList = 1;
constexpr int kGameList = 2;
constexpr int kSignBoxes = 5;

int friendPages(int friends) {
    return (friends + kFriendsAPage - 1) / kFriendsAPage;
}

bool listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// A first page starts the list asked for; the friends screen writes a later page at its own place.
void friendList(const PushTarget& to, const msg::ReqFriendInfo& asked, const msg::SendFriendInfo& list) {
    if (asked.pageNum != 0) return;
    (asked.type == kPlatformList ? to.user.Energyfriend : to.user.GEnergyfriend) = list.friendInfoList;
    // A whole game list, as the city and the missions ask for it, comes with nothing ticked.
    if (asked.type == kGameList) to.user.clickedFriends.clear();
}

void friendsDeleted(const PushTarget& to, const msg::DelGameFriend& asked, const msg::OperateResult&) {
    User& user = to.user;
    std::erase_if(user.GEnergyfriend,
                  [&](const FriendRecord& record) { return listed(asked.deleteItem, record.friendID); });
    std::erase_if(user.clickedFriends, [&](const std::string& id) { return listed(asked.deleteItem, id); });
    user.quantity = static_cast<int>(user.GEnergyfriend.size());
    user.allPageNum = friendPages(user.quantity);
}

/// The whole record of the player added, as he was last shown; the request alone names him.
FriendRecord addedPlayer(const User& user, const msg::AddGameFriend& asked) {
    const auto recommended = std::ranges::find(user.recommendFriend, asked.friendID, &FriendRecord::friendID);
    if (recommended != user.recommendFriend.end()) return *recommended;
    if (user.searchFriend.friendID == asked.friendID) return user.searchFriend;
    return {.friendID = asked.friendID, .friendName = asked.friendName, .headicon = asked.headicon};
}

void friendAdded(const PushTarget& to, const msg::AddGameFriend& asked, const msg::AddGameFriendResult& result) {
    User& user = to.user;
    ++user.quantity;
    // A place past the end of the list counts the friend without guessing where he stands.
    if (result.friendNum && *result.friendNum >= 1 &&
        *result.friendNum <= static_cast<int>(user.GEnergyfriend.size()) + 1) {
        FriendRecord record = addedPlayer(user, asked);
        record.isGetEnergy = result.isGetEnergy;
        user.GEnergyfriend.insert(user.GEnergyfriend.begin() + (*result.friendNum - 1), record);
    }
    user.allPageNum = friendPages(user.quantity);
}

/// Today's list, asked by the city, sets the day; a day tapped on the carnival keeps it.
void carnivalDay(const PushTarget& to, const msg::ReqCarnivalInfo& asked, const msg::SendCarnivalInfo& info) {
    User& user = to.user;
    const bool today = asked.day == 0;
    if (today) {
        user.carnivalDay = info.day;
        user.carnivalTable.clear();
    }
    user.carnivalSurplusDay = info.surplusDay;
    std::vector<CarnivalGroup>& groups = user.carnivalTable[info.day];
    groups.clear();
    for (const msg::CarnivalGroupInfo& group : info.infosList)
        groups.push_back({static_cast<double>(group.time), group.Carnivalinfos});
    user.carnivalCodes = info.codes;
    if (!today) return;
    PublicMethod::disposeServerTask(user, to.database, info.day);
    PublicMethod::storeCarnivalCount(user, to.database, to.files);
}

void carnivalClaimed(const PushTarget& to, const msg::GetCarnivalReward& asked, const msg::OperateResult&) {
    PublicMethod::noteCarnivalClaim(to.user, to.files, asked.code);
}

void daySigned(const PushTarget& to, const msg::ReceiveSignReward& asked, const msg::OperateResult&) {
    User& user = to.user;
    const auto& days = to.database.dayCheck;
    const auto row = std::ranges::find(days, asked.dayCode, &db::DayCheck::dayCheckID);
    if (row == days.end() || row->dayCheckDate.day < 1) return;
    const int day = row->dayCheckDate.day;
    user.itemType = std::max(0, user.itemType - 1);
    if (user.signDays.size() < static_cast<std::size_t>(day)) user.signDays.resize(day);
    nth(user.signDays, day) = 1;
    ++user.allSignNum;
}

void boxOpened(const PushTarget& to, const msg::ReceiveCumulativeSignReward& asked, const msg::OperateResult&) {
    User& user = to.user;
    if (asked.type < 1 || asked.type > kSignBoxes) return;
    user.itemType = std::max(0, user.itemType - 1);
    if (user.cumulativeSign.size() < static_cast<std::size_t>(kSignBoxes)) user.cumulativeSign.resize(kSignBoxes);
    nth(user.cumulativeSign, asked.type) = 1;
}

void eventClaimed(const PushTarget& to, const msg::RecvGetRechargeActivityReward& asked, const msg::OperateResult&) {
    User& user = to.user;
    const auto note = [&](std::vector<int>& ids) {
        if (std::ranges::count(ids, asked.id) == 0) ids.push_back(asked.id);
    };
    if (asked.type == static_cast<int>(EventType::heroEvent)) {
        if (!user.topUpHero) user.topUpHero.emplace();
        return note(user.topUpHero->ids);
    }
    // Limited purchases can be made again; the server's count tells what is left.
    if (asked.type != static_cast<int>(EventType::limitedBuy)) note(user.rechargeActivity[asked.type].ids);
}

void lineupKept(const PushTarget& to, const msg::SaveSquad& asked, const msg::OperateResult&) {
    User& user = to.user;
    for (const Seat seat : kSeats) user.teams[seat] = asked.sData.at(static_cast<std::size_t>(seat) - 1).dwIndex;
    user.power = asked.dpow;
}

void headSaved(const PushTarget& to, const msg::SavePlayerHeadPic& asked, const msg::OperateResult&) {
    to.user.pic = asked.herocion;
}

/// An expedition fight counts once the server has taken its report; an arena fight counts at its settlement.
void expeditionDuelReported(const PushTarget& to, const msg::WarBattleResultMessage&, const msg::OperateResult&) {
    PublicMethod::updateTask(to.user, to.database, TaskCode::duelFought);
}

/// The item's new star counts with its own result.
void itemAdvanced(const PushTarget& to, const msg::EquipUpgrade&, const msg::OperateResult&) {
    PublicMethod::updateTask(to.user, to.database, TaskCode::equipAdvance);
}

void itemSynthesised(const PushTarget& to, const msg::ReqEquipSynthesis&, const msg::OperateResult&) {
    PublicMethod::updateTask(to.user, to.database, TaskCode::synthesis);
}

/// Every batch of souls that the server takes counts, whether or not a level comes of it.
void generalFed(const PushTarget& to, const msg::HeroUpgrade&, const msg::OperateResult&) {
    PublicMethod::updateTask(to.user, to.database, TaskCode::generalLevelUp);
}

void skillUpgraded(const PushTarget& to, const msg::GunSkillUp&, const msg::OperateResult&) {
    PublicMethod::updateTask(to.user, to.database, TaskCode::skillUpgrade);
}

/// A refill of the points counts for the skill missions as an upgrade does.
void skillPointsFilled(const PushTarget& to, const msg::ActiveSkill&, const msg::OperateResult&) {
    PublicMethod::updateTask(to.user, to.database, TaskCode::skillUpgrade);
}

void partUpgraded(const PushTarget& to, const msg::UpgradeMachine&, const msg::OperateResult&) {
    PublicMethod::updateTask(to.user, to.database, TaskCode::partUpgrade);
}

void missionClaimed(const PushTarget& to, const msg::ReqTaskAward& asked, const msg::OperateResult&) {
    PublicMethod::removeMission(to.user, asked.dwTaskID);
}

/// The row of the attachment taken, unless a push of the mail left has already taken it away with its count.
void mailReceived(const PushTarget& to, const msg::ReceiveMail& asked, const msg::OperateResult&) {
    User& user = to.user;
    const bool item =
        asked.type == static_cast<int>(MailKind::equipment) || asked.type == static_cast<int>(MailKind::material);
    const auto row = std::ranges::find_if(user.emailInfo, [&](const MailEntry& entry) {
        return entry.mailCode == asked.code && static_cast<int>(entry.type) == asked.type &&
               (!item || entry.id == asked.id);
    });
    if (row == user.emailInfo.end()) return;
    user.emailInfo.erase(row);
    user.emailCount = std::max(0, user.emailCount - 1);
}

void allMailReceived(const PushTarget& to, const msg::ReceiveAllMail&, const msg::OperateResult&) {
    to.user.emailInfo.clear();
    to.user.emailCount = 0;
}

/// The server leaves the count of unspent points to this acknowledgement.
void talentPointSpent(const PushTarget& to, const msg::AddTalent&, const msg::OperateResult&) {
    --to.user.currTalent;
}

}  // namespace

void applyAnswer(const PushTarget& target, const Message& request, const Message& answer) {
    // Only an acknowledgement that says yes is handed in.
    dispatchAnswer(target, request, answer, friendList, friendsDeleted, friendAdded, carnivalDay, carnivalClaimed,
                   daySigned, boxOpened, eventClaimed, lineupKept, headSaved, skillUpgraded, skillPointsFilled,
                   expeditionDuelReported, itemAdvanced, itemSynthesised, partUpgraded, missionClaimed,
                   talentPointSpent, mailReceived, allMailReceived, generalFed);
    applyBattleAnswer(target, request, answer);
}

}  // namespace ms
