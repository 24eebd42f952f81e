// The notice board's announcements, and the rolling strip of the city.

#include "app/net/messages/City.h"
#include "server/Announcements.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

/// Raised whenever the texts below change, so that clients know the set.
constexpr int kNoticeSet = 1;
constexpr int kNews = 1;
constexpr int kEvents = 2;

const std::vector<Notice> kNotices{
    {1, "云舰群英 开服公告", kNews,
     "欢迎各位主公登舰！\n新船下水，天下未定。招募名将，驾驭云舰，与天祸一决高下。\n每日登录可领取体力与金币，祝主公旗"
     "开得胜！"},
    {2, "更新说明", kNews,
     "本次更新内容：\n1. 新增黄金矿洞、北伐中原等玩法；\n2. 优化了主城的滑动手感；\n3. 修正了若干显示问题。"},
    {3, "文明游戏倡议", kNews, "请勿轻信私下交易与代充信息，保护好自己的账号。\n如遇问题，请通过游戏内邮件联系客服。"},
    {4, "开服狂欢 七日有礼", kEvents,
     "开服七日内，完成每日狂欢任务即可领取丰厚奖励，更有稀有武将等你来拿！\n活动时间：开服第1天至第7天。"},
};

void fillBoard(Request& request) {
    request.user().noticeInfo = {0, kNoticeSet, kNotices};
}

/// The board is opened on the acknowledgement; the client holds the set from its login.
void openBoard(Request&, const msg::NoticeId&) {}

/// announce TEXT [PRIORITY] [TIMES]
void announceText(Request& request, Arguments& arguments) {
    const std::string text = arguments.word();
    const int priority = arguments.numberOr(1, 0, 99);
    const int times = arguments.numberOr(1, 0, 99);
    announce(request, Announcement::freeText, {text}, priority, times);
}

const Registration registration("notices", [](Hooks& hooks) {
    hooks.onLogin(fillBoard);
    hooks.on(openBoard);
    hooks.command("announce TEXT [PRIORITY] [TIMES]", announceText);
});

}  // namespace
}  // namespace ms::server
