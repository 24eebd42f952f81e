/*
 * Fetches the carnival from the server, files it in the player's data and formats its countdown.
 * openCarnival starts with an empty table and enters the scene only from the reply, when the data
 * is in place. storeCarnivalDay files a single day and leaves the others alone.
 */
#include "app/scenes/carnival/CarnivalEntry.h"

#include <cmath>

#include "app/core/MyApp.h"
#include "app/net/messages/Carnival.h"
#include "app/rules/Carnival.h"
#include "app/user/User.h"
#include "engine/base/Date.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 10s;
constexpr int kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;

}  // namespace

// Replaces the day's groups, so receiving a day twice does not double them. The remaining days and
// the claimed codes belong to the whole carnival and are overwritten by the latest answer.
void storeCarnivalDay(User& user, const msg::SendCarnivalInfo& info) {
    user.carnivalSurplusDay = info.surplusDay;
    std::vector<CarnivalGroup>& groups = user.carnivalTable[info.day];
    groups.clear();
    for (const msg::CarnivalGroupInfo& group : info.infosList)
        groups.push_back({double(group.time), group.Carnivalinfos});
    user.carnivalCodes = info.codes;
}

void openCarnival(MyApp& app) {
    app.send(msg::ReqCarnivalInfo{0, 1}, waitFor<msg::SendCarnivalInfo>(kWait))
        .onReply<msg::SendCarnivalInfo>(app.scene(), [&app](const msg::SendCarnivalInfo& info) {
            User& user = app.editUser();
            // The day named in this first answer becomes today's; storeCarnivalDay does not touch
            // it.
            user.carnivalDay = info.day;
            user.carnivalTable.clear();
            storeCarnivalDay(user, info);
            PublicMethod::disposeServerTask(user, app.db(), info.day);
            PublicMethod::storeCarnivalCount(user, app.db(), engine().files());
            app.enterScene("OpenServerScene");
        });
}

std::string carnivalClock(double seconds) {
    const int total = static_cast<int>(std::floor(std::max(0.0, seconds)));
    // Days split off from 25 whole hours on: 89999 s reads 24时59分59秒 and 90000 s reads
    // 1天01时00分00秒. Negative input was already raised to zero.
    int hours = total / kSecondsPerHour;
    // Exactly a day still reads as 24 hours.
    const int days = hours > kHoursPerDay ? hours / kHoursPerDay : 0;
    hours -= days * kHoursPerDay;
    // hours now holds only what the days left over, so both parts are taken off: 90061 - 86400 -
    // 3600 = 61, which gives 1 minute and 1 second.
    const int minutes = (total - days * kSecondsPerDay - hours * kSecondsPerHour) / 60;
    const int rest = total - days * kSecondsPerDay - hours * kSecondsPerHour - minutes * 60;
    const std::string clock = fmt::format("{:02}时{:02}分{:02}秒", hours, minutes, rest);
    return days > 0 ? fmt::format("{}天{}", days, clock) : clock;
}

}  // namespace ms
