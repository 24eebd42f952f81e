// The opening-days carnival: from a player's first day, each day offers its tasks until midnight, and what was done
// can be claimed until the carnival closes a few days after its last one.

#include "app/rules/Carnival.h"

#include <algorithm>

#include "app/net/messages/Carnival.h"
#include "app/rules/Numbers.h"
#include "server/Hooks.h"
#include "server/features/CarnivalCount.h"

namespace ms::server {
namespace {

using db::CarnivalType;

/// Days that the claims stay open after the last day of tasks.
constexpr int kStayDays = 3;
constexpr int kRunning = 0;
constexpr int kClosed = 1;

struct CarnivalState {
    static constexpr auto kName = "carnival";

    /// By task code. A task counts only on its own day, so later days leave it as it was.
    std::map<std::string, int> progress;
    std::vector<std::string> claimed;
    MS_FIELDS(progress, claimed)
};

/// 1 on the day that the player began.
int carnivalDay(Request& request) {
    const double began = request.player().account().createdAt;
    return request.today().dayNumber() - Date::at(began).dayNumber() + 1;
}

int lastTaskDay(const Database& database) {
    int last = 0;
    for (const db::CarnivalDay& day : database.carnivalMain) last = std::max(last, day.day);
    return last;
}

bool isRunning(Request& request) {
    return carnivalDay(request) <= lastTaskDay(request.db()) + kStayDays;
}

const db::CarnivalDay* dayRow(const Database& database, int day) {
    const auto row = std::ranges::find(database.carnivalMain, day, &db::CarnivalDay::day);
    return row == database.carnivalMain.end() ? nullptr : &*row;
}

/// Today's tasks, while today has any.
std::vector<const db::CarnivalTask*> todaysTasks(Request& request) {
    std::vector<const db::CarnivalTask*> tasks;
    const db::CarnivalDay* today = dayRow(request.db(), carnivalDay(request));
    if (!today) return tasks;
    for (const auto& group : today->carnivalGroup) {
        for (const std::string& code : group) {
            if (const db::CarnivalTask* row = request.db().carnival.find(code)) tasks.push_back(row);
        }
    }
    return tasks;
}

int totalGeneralStars(const User& user) {
    int stars = 0;
    for (const auto& [index, hero] : user.heros) stars += hero.star;
    return stars;
}

/// What the record shows of a task; nothing for the deeds that it does not keep.
std::optional<int> shownProgress(const User& user, const Database& database, const db::CarnivalTask& task) {
    if (task.type == CarnivalType::generalStars) return totalGeneralStars(user);
    return PublicMethod::carnivalProgress(user, database, task);
}

/// Raises today's tasks to what the record shows; a task that has been reached stays reached.
void countRecord(Request& request) {
    auto& progress = request.state<CarnivalState>().progress;
    for (const db::CarnivalTask* task : todaysTasks(request)) {
        if (const auto shown = shownProgress(request.user(), request.db(), *task))
            progress[task->code] = std::max(progress[task->code], *shown);
    }
}

bool isDone(const db::CarnivalTask& task, int progress) {
    const bool isStage = task.type == CarnivalType::stage || task.type == CarnivalType::eliteStage;
    return isStage ? progress == 1 : progress >= task.target();
}

void markOpen(Request& request) {
    request.user().isOpenServer = isRunning(request) ? kRunning : kClosed;
}

msg::CarnivalGroupInfo groupInfo(Request& request, const std::vector<std::string>& codes, int seconds) {
    const auto& progress = request.state<CarnivalState>().progress;
    msg::CarnivalGroupInfo info{seconds, {}};
    for (const std::string& code : codes) {
        if (!request.db().carnival.find(code)) continue;
        const auto counted = progress.find(code);
        info.Carnivalinfos.push_back({code, counted == progress.end() ? 0 : counted->second});
    }
    return info;
}

void tellDay(Request& request, const msg::ReqCarnivalInfo& order) {
    request.withoutAck();
    require(isRunning(request), "活动已结束");
    const int today = carnivalDay(request);
    const int lastDay = lastTaskDay(request.db());
    const int shown = order.day == 0 ? std::min(today, lastDay) : order.day;
    require(shown >= 1 && shown <= std::min(today, lastDay), "活动未开启");
    const db::CarnivalDay& row = found(dayRow(request.db(), shown), "活动未开启");

    countRecord(request);
    const int seconds = shown == today ? request.today().secondsToMidnight() : 0;
    msg::SendCarnivalInfo info{.day = shown,
                               .surplusDay = today > lastDay ? lastDay + kStayDays + 1 - today : 0,
                               .codes = request.state<CarnivalState>().claimed};
    for (const auto& group : row.carnivalGroup) info.infosList.push_back(groupInfo(request, group, seconds));
    request.reply(info);
}

void claim(Request& request, const msg::GetCarnivalReward& order) {
    require(isRunning(request), "活动已结束");
    const db::CarnivalTask& task = found(request.db().carnival.find(order.code), "没有这个任务");
    require(task.day <= carnivalDay(request), "活动未开启");
    CarnivalState& state = request.state<CarnivalState>();
    require(std::ranges::count(state.claimed, task.code) == 0, "这个奖励已经领取过了");
    const auto counted = state.progress.find(task.code);
    require(counted != state.progress.end() && isDone(task, counted->second), "任务尚未完成");
    request.requireRoom(task.reward);
    request.grant(task.reward);
    state.claimed.push_back(task.code);
}

/// carnival-day DAY
void setDay(Request& request, Arguments& arguments) {
    const int day = arguments.number(1, lastTaskDay(request.db()) + kStayDays + 1);
    request.state<Account>().createdAt = request.now() - (day - 1) * double{kSecondsPerDay};
    markOpen(request);
}

const Registration registration("carnival", [](Hooks& hooks) {
    hooks.onNewDay(markOpen);
    hooks.onLogin(markOpen);
    hooks.afterRequest(countRecord);
    hooks.on(tellDay);
    hooks.on(claim);
    hooks.command("carnival-day DAY", setDay);
});

}  // namespace

void countCarnivalDeed(Request& request, CarnivalType type, int value) {
    auto& progress = request.state<CarnivalState>().progress;
    for (const db::CarnivalTask* task : todaysTasks(request)) {
        if (task->type != type) continue;
        int& counted = progress[task->code];
        counted = type == CarnivalType::endlessWave ? std::max(counted, value) : cappedSum(counted, 1);
    }
}

}  // namespace ms::server
