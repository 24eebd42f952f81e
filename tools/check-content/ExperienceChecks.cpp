// The experience that campaign wins give, against the level table: one win never lifts a player by several levels, and
// a level takes several battles. A mission waits for the level that its experience fits, by the server's rule. An
// activity win pays the player what it pays each general, once a day for each series, whatever his level: its rows
// are not sized by the level table, so they are not held to it.

#include <algorithm>

#include "app/db/PlayerRows.h"
#include "app/db/StageRows.h"
#include "app/rules/PlayerLevels.h"
#include "check-content/Checks.h"
#include "engine/base/OneBased.h"

namespace ms::check {
namespace {

/// What a campaign battle costs; a dearer one may bring more.
constexpr int kBattleEnergy = 6;
/// A battle's worth of energy brings at most this share of a level.
constexpr double kMostOfALevel = 0.5;

class Levels {
public:
    explicit Levels(const std::vector<int>& totals) : totals_(totals) {}

    /// The experience from `level` to the next one that needs more; 0 at the top.
    int step(int level) const {
        for (int next = level + 1; next <= std::ssize(totals_); ++next) {
            if (nth(totals_, next) > nth(totals_, level)) return nth(totals_, next) - nth(totals_, level);
        }
        return 0;
    }

private:
    const std::vector<int>& totals_;
};

void atMostOneLevel(const Database& database, const RowCheck& row, std::string_view field, int level, int exp) {
    const int gained = PublicMethod::levelsGained(database, level, exp);
    row.expect(gained <= 1, field, "{} lifts a player of level {} by {} levels", exp, level, gained);
}

void severalBattles(const RowCheck& row, const Levels& levels, const db::StageBase& stage, int level) {
    const int step = levels.step(level);
    const double battles = std::max(1.0, static_cast<double>(stage.consume) / kBattleEnergy);
    const double share = step > 0 ? stage.victoryPlayerExp / battles / step : 0;
    row.expect(share <= kMostOfALevel, "victoryPlayerExp", "{} is {:.0f}% of level {} for a battle's worth of energy",
               stage.victoryPlayerExp, 100 * share, level);
}

void checkWins(const Database& database, Report& report, const Levels& levels, const std::string& firstStage) {
    for (const db::Stage& stage : database.taskInfo) {
        if (stage.type == db::StageType::firstBattle) continue;
        const RowCheck row = report.row(database.taskInfo.name(), stage.code);
        // The level at which the stage can first be played.
        const int level = std::max(1, stage.playerLv);
        atMostOneLevel(database, row, "victoryPlayerExp", level, stage.victoryPlayerExp);
        // The newcomer's first win lifts him to the second level at once.
        if (stage.code != firstStage) severalBattles(row, levels, stage, level);
    }
}

std::string firstStageOf(const Database& database) {
    for (const db::Chapter& chapter : database.tasks)
        for (const db::StageGroup& group : chapter)
            if (!group.list.empty()) return group.list.front();
    return {};
}

}  // namespace

void checkExperience(const Database& database, Report& report) {
    if (!database.playData || database.playData->player.empty()) return;
    const Levels levels(database.playData->player);
    const std::string firstStage = firstStageOf(database);
    checkWins(database, report, levels, firstStage);
}

}  // namespace ms::check
