/*
 * Turns a battle's result into sums and the sums into the messages that the server gets. sumsOf
 * comes first; both report builders take its output, so the star count given there also decides
 * whether a campaign report reads as a win or a loss. Entering a stage anew from a box goes
 * through here too.
 */
#include "app/scenes/results/ResultReport.h"

#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/StageRows.h"
#include "app/net/messages/PlayerState.h"

namespace ms {

int starCount(const BattleResult& result) {
    return static_cast<int>(std::ranges::count(result.stars, true));
}

ResultSums sumsOf(const User& user, const Database& database, const BattleResult& result, int stars) {
    ResultSums sums{.stars = stars};
    // The stage must be set; it is dereferenced without a test, here and in the reports.
    const db::StageBase& stage = *result.stage;
    if (stars > 0) sums.starGold = PublicMethod::starGold(user, database, stage, stars);
    sums.money = PublicMethod::battleMoney(user, database, result.money, result.activity);
    sums.diamonds = PublicMethod::timedChestDiamonds(user, database, result.timeDropNum);
    const int doubled = user.useGold ? 2 : 1;
    const int starPart = stars > 0 ? PublicMethod::baseStarGold(stage, stars) : 0;
    // Battle money of 100 with its bonuses and a base star gold of 50 report 150, or 300 with
    // `useGold`. The star bonus is shown but not reported.
    sums.reported = (sums.money.total + starPart) * doubled;
    return sums;
}

msg::FightFinish fightReport(const BattleResult& result, const ResultSums& sums, bool repeatedSweep) {
    msg::FightFinish report{
        .dwMission = result.stage->id,
        .dwScore = sums.stars,
        .sweepType = repeatedSweep ? msg::FightFinish::Sweep::repeated : msg::FightFinish::Sweep::once,
        .dwGetMoney = sums.reported,
        .MonsterCount = result.monsterCount,
        .BossCode = result.bossCode,
        .timeDropNum = sums.diamonds.total,
        .passTimeBox = result.passTimeBox};
    // No stars means a loss: the kills, the boss and the star list go out empty, while the money
    // and the timed chests stay in.
    if (sums.stars == 0) {
        report.wType = 1;
        report.MonsterCount = 0;
        report.BossCode.clear();
        return report;
    }
    // One entry for each flag, in order: true, true, false becomes 1, 1, 0.
    for (const bool star : result.stars) report.stars.push_back(star ? 1 : 0);
    return report;
}

std::optional<msg::ActivFinish> activityReport(const User& user, const Database& database, const BattleResult& result,
                                               const ResultSums& sums, bool won) {
    const db::ActivityStage* row = database.activity.find(user.ActivityCode);
    if (user.ActivityCode.empty() || !row) return std::nullopt;
    // `activId` comes from the player's current activity, `taskId` from the stage that was fought.
    return msg::ActivFinish{.isWin = won ? 1 : 0,
                            .activId = row->id,
                            .taskId = result.stage->id,
                            .dwScore = sums.stars,
                            .dwGetMoney = sums.reported};
}

Exchange& enterStageFromResult(MyApp& app, Node& owner, StageEntry kind, int id) {
    // Held before the request leaves, and released on a timeout.
    if (kind == StageEntry::campaign) app.record().holdEnteredStage(id);
    // Waits for the energy message, not a plain acknowledgement. The exchange is returned so that
    // the caller can add its own timeout handler.
    return app.send(msg::EnterStage{kind, id}, waitFor<msg::GasInfo>())
        .onSuccess(owner, [&app] { app.enterScene("LoadingScene", MyApp::fadeTR()); })
        .onTimeout(owner, [&app] { app.record().releaseEnteredStage(); });
}

}  // namespace ms
