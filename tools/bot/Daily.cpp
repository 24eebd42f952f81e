// The free things of each day: the sign-in, the missions and the summoning chests' free draws.

#include <cstdio>

#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/Missions.h"
#include "app/rules/MissionProgress.h"
#include "bot/Choices.h"
#include "engine/base/OneBased.h"

namespace ms::bot {
namespace {

struct MonthDayOfServer {
    int month = 0;
    int day = 0;
};

/// The server's "MM/DD/YY".
std::optional<MonthDayOfServer> dateOf(const std::string& text) {
    MonthDayOfServer date;
    int year = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%2d", &date.month, &date.day, &year) != 3) return std::nullopt;
    return date;
}

void signIn(Link& link) {
    const auto info = link.ask(msg::RevEnterSign{}, MsgID::SEND_SIGN_INFO).find<msg::SendSignInfo>();
    if (!info) return;
    const auto today = dateOf(info->serverTime);
    if (!today) return;
    for (const db::DayCheck& row : link.db().dayCheck)
        if (row.dayCheckDate.month == today->month && row.dayCheckDate.day == today->day)
            link.ask(msg::ReceiveSignReward{row.dayCheckID});
    // Every box whose days are signed; the server refuses the rest.
    const int signedDays = info->cumulativeDays + 1;
    for (int box = 1; box <= static_cast<int>(info->cumulativeSignReward.size()); ++box) {
        const db::CheckBox* row = link.db().check.find(db::CheckBox::keyOf(today->month, box));
        if (!row || nth(info->cumulativeSignReward, box) != 0 || row->checkDays > signedDays) continue;
        link.ask(msg::ReceiveCumulativeSignReward{box, std::to_string(row->id)});
    }
}

void drawFree(Link& link) {
    // A draw's pushes replace the timers.
    const std::map<int, int> timers = link.user().remainingTime;
    for (const auto& [chest, seconds] : timers)
        if (seconds <= 0) link.ask(msg::DrawEquip{chest, 1}, MsgID::DRAW_EQUIP_RESULT);
}

}  // namespace

void takeDailyGifts(Link& link) {
    signIn(link);
    link.ask(msg::EquipExtractRequest{}, MsgID::EQUIP_EXTRACT);
    drawFree(link);
}

void claimMissions(Link& link) {
    link.ask(msg::ReqTaskInfo{}, MsgID::RES_TASK_INFO);
    // A claim may hand out the next mission of its chain, which may be complete already.
    for (bool claimed = true; claimed;) {
        claimed = false;
        const std::vector<Mission> held = link.user().task_info;
        for (const Mission& mission : held) {
            const db::Mission* row = link.db().tasks2.find(mission.id);
            if (!row || !row->isComplete(mission.speed)) continue;
            if (link.ask(msg::ReqTaskAward{mission.id}).refused()) continue;
            // The game drops a claimed mission from its list by itself.
            PublicMethod::removeMission(link.edit(), mission.id);
            claimed = true;
        }
    }
}

}  // namespace ms::bot
