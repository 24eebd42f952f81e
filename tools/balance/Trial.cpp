/*
 * Flattens the stage tables into one list and fights single battles on its entries, each boiled
 * down to an Outcome. stagesOf() takes the campaign first, because activity stages borrow their
 * numbers from it. play() steps a BattleRun to its end and reads the figures while the run still
 * exists; stars come from a StarBoard fed along the way, or for an activity from the kills at the
 * end.
 */
#include "balance/Trial.h"

#include <algorithm>

#include "app/battle/ship/Mother.h"
#include "app/battle/stage/BattleRun.h"
#include "app/db/ModeRows.h"
#include "app/db/StageRows.h"
#include "app/rules/Loadouts.h"
#include "app/scenes/battle/StarBoard.h"
#include "engine/Engine.h"

namespace ms::balance {
namespace {

void addChapters(const Database& database, const std::vector<db::Chapter>& chapters, StageKind kind,
                 std::vector<StageUnderTest>& stages) {
    // Runs on across chapters and groups but starts afresh with each call, so campaign and elite
    // stages both count from 1.
    int number = 0;
    for (const db::Chapter& chapter : chapters)
        for (const db::StageGroup& group : chapter)
            for (const std::string& code : group.list) {
                const db::Stage& row = database.taskInfo.at(code);
                stages.push_back({kind, code, row.id, ++number, row.fightingCap, row.fitGuns});
            }
}

/// The campaign stage that asks for about the same power.
int matchingStage(const std::vector<StageUnderTest>& campaign, double fightingCap) {
    // With campaign stages asking 100, 200 and 400, a cap of 300 gives stage 2; a cap below them
    // all stays at 1.
    int number = 1;
    for (const StageUnderTest& stage : campaign)
        if (stage.fightingCap <= fightingCap) number = std::max(number, stage.number);
    return number;
}

/// The stars of an activity stage: the win, and two counts of kills.
std::array<bool, 3> activityStars(const db::ActivityStage& row, bool won, int killed) {
    return {won, won && killed >= row.star2, won && killed >= row.star3};
}

}  // namespace

std::vector<StageUnderTest> stagesOf(const Database& database) {
    std::vector<StageUnderTest> stages;
    addChapters(database, database.tasks, StageKind::campaign, stages);
    // A copy taken before the elite stages join the list, whose numbers would otherwise mix into
    // the matching.
    const std::vector<StageUnderTest> campaign = stages;
    addChapters(database, database.eliteTasks, StageKind::elite, stages);
    for (const db::ActivityStage& row : database.activity) {
        StageUnderTest stage{StageKind::activity, row.code, row.id, matchingStage(campaign, row.fightingCap),
                             row.fightingCap};
        // The first entry of a series' active group is spared the half-power rule; the test for
        // empty must precede front().
        stage.easiest = std::ranges::any_of(database.sumActivity, [&](const db::ActivitySeries& series) {
            return !series.activeGroup.empty() && series.activeGroup.front().activity == row.code;
        });
        stages.push_back(std::move(stage));
    }
    return stages;
}

Outcome play(const Database& database, User player, const StageUnderTest& stage, std::uint64_t seed, double timeLimit) {
    player.isActivity = stage.kind == StageKind::activity;
    if (player.isActivity) player.ActivityCode = stage.code;
    const Loadout loadout = PublicMethod::makeLoadout(player);
    const std::optional<int> stageId = player.isActivity ? std::nullopt : std::optional(stage.id);
    Outcome outcome;
    {
        battle::BattleRun run(database, player, stageId, loadout, {.seed = seed, .timeLimit = timeLimit});
        battle::Stage& field = run.stage();
        // Looks the ship up at each call, and a missing one counts as a hull of 0.
        const auto shipHp = [&] { return field.mother ? field.mother->hp : 0.0; };
        const db::Stage* row = player.isActivity ? nullptr : database.taskInfo.find(stage.code);
        StarBoard* board = row ? &run.host().node().add<StarBoard>(database, player, *row, field) : nullptr;
        const db::WinConditions& rules = field.data()->winConditions;
        while (run.step()) {
            if (board) board->updateStarConditions(kStepSeconds, shipHp());
            // Reaching this limit loses the battle, so stepping on is pointless; the verdict below
            // repeats the test, since the result alone might say cleared.
            if (rules.dead && field.tally().playKilled >= *rules.dead) break;
        }
        const battle::RunResult result = run.result();
        outcome.seconds = result.seconds;
        outcome.killed = result.killed;
        outcome.spawned = result.spawned;
        // Without a ship or a maximum to divide by, both shares keep their defaults.
        if (const battle::Mother* ship = field.mother.get(); ship && ship->maxhp > 0) {
            outcome.hullLeft = std::max(0.0, ship->hp / ship->maxhp);
            outcome.damageTaken = ship->sumDamage / ship->maxhp;
        }
        outcome.won = result.clear == 1 && !(rules.kill && result.killed < *rules.kill) &&
                      !(rules.dead && field.tally().playKilled >= *rules.dead);
        if (board && outcome.won) {
            // The final hull has to be settled before the stars are read; a lost battle skips
            // both.
            board->settle(shipHp());
            outcome.stars = board->starState();
        } else if (!board) {
            outcome.stars = activityStars(database.activity.at(stage.code), outcome.won, result.killed);
        }
    }
    // Comes after the block so that the run is already destroyed when the engine steps.
    engine().step();
    return outcome;
}

}  // namespace ms::balance
