/*
 * Fights one stage to its end by stepping a BattleRun, feeding the star board and the timed chests
 * after each step, and turns their final state into the result that the bot reports to the server.
 * The run and its display nodes belong to the inner block, so whatever the caller needs is copied
 * into the Fought before that block closes.
 */
#include "bot/Fight.h"

#include "app/battle/ship/Mother.h"
#include "app/battle/stage/BattleRun.h"
#include "app/rules/Loadouts.h"
#include "app/scenes/battle/StarBoard.h"
#include "app/scenes/battle/TimedChests.h"
#include "engine/Engine.h"

namespace ms::bot {
namespace {

/// Far past the longest stage: a battle still going then is lost.
constexpr double kTimeLimit = 300;

}  // namespace

Fought fight(const Database& database, const User& player, const db::Stage& row, std::uint64_t seed) {
    const Loadout loadout = PublicMethod::makeLoadout(player);
    Fought fought;
    {
        battle::BattleRun run(database, player, row.id, loadout, {.seed = seed, .timeLimit = kTimeLimit});
        battle::Stage& field = run.stage();
        // A field without a mothership counts as zero hit points.
        const auto shipHp = [&] { return field.mother ? field.mother->hp : 0.0; };
        Node& display = run.host().node();
        StarBoard& board = display.add<StarBoard>(database, player, row, field);
        TimedChests chests(database, player, row, field, &display.add<Node>());
        const db::WinConditions& rules = field.data()->winConditions;
        while (run.step()) {
            board.updateStarConditions(kStepSeconds, shipHp());
            chests.timeChestsUpdata(kStepSeconds);
            // Reaching the limit already loses: with a limit of 3, the third such kill ends the
            // battle.
            if (rules.dead && field.tally().playKilled >= *rules.dead) break;
        }
        const battle::RunResult ran = run.result();
        fought.seconds = ran.seconds;
        // The limit is tested again because the step that ends the run skips the loop's body. With
        // a kill goal of 20, 19 kills do not clear the stage.
        const bool cleared = ran.clear == 1 && !(rules.kill && ran.killed < *rules.kill) &&
                             !(rules.dead && field.tally().playKilled >= *rules.dead);
        BattleResult& result = fought.result;
        // Holds a pointer to the caller's row, which must outlive the result. Money and chests are
        // filled in for a lost battle too.
        result = {.stage = &row,
                  .money = static_cast<int>(field.tally().money),
                  .timeDropNum = chests.timeDropNum(),
                  .passTimeBox = chests.passTimeBox()};
        if (cleared) {
            board.settle(shipHp());
            result.stars = board.starState();
            // A cleared stage that earns no star is still not won.
            fought.won = board.stars() > 0;
        }
        if (fought.won) {
            result.monsterCount = field.bookkeeping().Blame_Count;
            result.bossCode = field.bookkeeping().Boss_Code;
        }
    }
    // The battle's nodes go at the end of a frame.
    engine().step();
    return fought;
}

}  // namespace ms::bot
