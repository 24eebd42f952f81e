// The activity series: which are open today with how many attempts, and the paid reset of those attempts.

#include "app/db/ShopRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/Campaign.h"
#include "app/rules/Vip.h"
#include "server/Hooks.h"
#include "server/StatePushes.h"

namespace ms::server {
namespace {

bool openOn(const db::ActivitySeries& series, int weekday) {
    return series.time.empty() || std::ranges::find(series.time, weekday) != series.time.end();
}

/// Each series that is open on this weekday starts the day with its full attempts.
void openToday(Request& request) {
    User& user = request.user();
    user.openActivity.clear();
    const int weekday = request.today().weekday();
    for (const db::ActivitySeries& series : request.db().sumActivity) {
        if (openOn(series, weekday)) user.openActivity[series.id] = series.number;
    }
}

void sendAttempts(Request& request, const msg::ReqAvtivInfo&) {
    request.withoutAck();
    request.reply(activInfo(request.user()));
}

void resetAttempts(Request& request, const msg::ActivDekaronCounts& order) {
    const db::ActivitySeries& series =
        found(request.db().sumActivity.findById(order.activId), FailType::SYSTEM_ERROR, "没有这个活动");
    User& user = request.user();
    const auto attempts = user.openActivity.find(series.id);
    require(attempts != user.openActivity.end(), "今日未开放");
    require(attempts->second == 0, "还有挑战次数");
    const db::Vip privileges = PublicMethod::judgeVipCond(request.db(), user.vipLv);
    require(privileges.openDekaronReset && user.dayDekaronReset < privileges.dayDekaronReset, "今日购买次数已用尽");
    request.pay(Reward::diamond(privileges.diamondDekaronReset));
    attempts->second = series.number;
    ++user.dayDekaronReset;
}

const Registration registration("activities", [](Hooks& hooks) {
    hooks.onNewDay(openToday);
    hooks.on(sendAttempts);
    hooks.on(resetAttempts);
});

}  // namespace
}  // namespace ms::server
