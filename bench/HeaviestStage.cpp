/*
 * Plays each stage once without drawing and ranks the stages by the most monsters and projectiles
 * seen on the field together. One engine lives through the whole ranking, while each stage gets
 * its own player and battle run. The field is counted after every step that leaves the run going.
 */
#include "HeaviestStage.h"

#include <algorithm>

#include "app/battle/stage/BattleRun.h"
#include "app/rules/Loadouts.h"
#include "balance/Lineups.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"

namespace ms::bench {
namespace {

constexpr double kTimeLimit = 200;
constexpr std::uint64_t kSeed = 1;

// Slots whose actor is gone test false and are not counted.
int liveIn(const battle::Stage& field, std::initializer_list<battle::Layer> layers) {
    int live = 0;
    for (const battle::Layer layer : layers)
        live +=
            static_cast<int>(std::ranges::count_if(field.layer(layer), [](const auto& actor) { return bool(actor); }));
    return live;
}

/// Plays the stage headless with automatic aim, as a player of its recommended power would.
StageLoad loadOf(const Database& database, const balance::LineupMaker& lineups, const balance::StageUnderTest& stage) {
    User player = lineups.playerOfPower(stage.fightingCap, stage.fitGuns);
    player.isActivity = stage.kind == balance::StageKind::activity;
    if (player.isActivity) player.ActivityCode = stage.code;
    // An activity stage is named by the player's ActivityCode instead of an id.
    const std::optional<int> stageId = player.isActivity ? std::nullopt : std::optional(stage.id);
    StageLoad load{stage};
    {
        // Both counts come from the same moment: after 40 + 10, a later 20 + 35 replaces them,
        // since 55 is more than 50.
        battle::BattleRun run(database, player, stageId, PublicMethod::makeLoadout(player),
                              {.seed = kSeed, .timeLimit = kTimeLimit});
        while (run.step()) load.keepHeavier(loadNow(run.stage(), stage));
    }
    // Runs after the block has destroyed the battle.
    engine().step();
    return load;
}

}  // namespace

StageLoad loadNow(const battle::Stage& field, const balance::StageUnderTest& stage) {
    using enum battle::Layer;
    return {stage, liveIn(field, {monster, boss}), liveIn(field, {bullet, summonbullet})};
}

std::vector<StageLoad> stageLoads(const Database& database) {
    ManualClock clock;
    Engine engine(Files(defaultResourceDir(), {}), clock);
    engine.runScene();
    const balance::LineupMaker lineups(database);
    std::vector<StageLoad> loads;
    for (const balance::StageUnderTest& stage : balance::stagesOf(database))
        loads.push_back(loadOf(database, lineups, stage));
    // Stages with equal totals keep the order of stagesOf().
    std::ranges::stable_sort(loads, std::greater{}, &StageLoad::total);
    return loads;
}

}  // namespace ms::bench
