#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/battle/BattleHost.h"
#include "app/battle/stage/Stage.h"
#include "app/user/Loadout.h"
#include "engine/base/Random.h"

namespace ms {
class Database;
struct User;
}  // namespace ms

namespace ms::battle {

/// A host with no screen that counts what the battle tells it, and ends the battle after a boss as the battle
/// scene does when no story is due.
class RecordingHost final : public BattleHost {
public:
    explicit RecordingHost(Node& node) : node_(node) {}

    Node& node() override { return node_; }
    void updateMoney() override { ++moneyUpdates; }
    void updateHP() override { ++hpUpdates; }
    void updateScore() override { ++scoreUpdates; }
    void updateEnergy(double amount, std::optional<Vec2> from) override;
    void dramaShow() override;
    void newbieShow() override { ++newbieShows; }
    void updateTimeline() override { ++timelineUpdates; }
    void judgeNewMonsterShow() override { ++newMonsterChecks; }
    void pause(int mode) override { (void)mode, ++silentPauses; }
    void returnFightScenes() override;

    Stage* stage = nullptr;
    int moneyUpdates = 0;
    int hpUpdates = 0;
    int scoreUpdates = 0;
    int dramaShows = 0;
    int newbieShows = 0;
    int timelineUpdates = 0;
    int newMonsterChecks = 0;
    int silentPauses = 0;
    int rushEnds = 0;
    /// The energy gathered from kills, and the last value the rush countdown showed.
    double energyGathered = 0;
    std::optional<double> rushShown;

private:
    Node& node_;
};

struct RunOptions {
    std::uint64_t seed = 1;
    /// Seconds of battle after which the run stops undecided.
    double timeLimit = 900;
    /// Aims the guns at the nearest monster every frame.
    bool autoAim = true;
};

/// How a run ended.
struct RunResult {
    /// 1 won, 0 lost; absent when the time ran out.
    std::optional<int> clear;
    int frames = 0;
    double seconds = 0;
    int wavesStarted = 0;
    int killed = 0;
    int spawned = 0;
};

/// Plays one PvE battle with no window on the fixed step: a `Stage` for the stage id (none for the endless mode),
/// the player's ship from the loadout, and a recording host. The battle reads the given record, whose mode flags pick
/// the row as in the game. Runs inside the engine that is current, on its running scene.
class BattleRun {
public:
    BattleRun(const Database& database, const User& user, std::optional<int> stageId, const Loadout& loadout,
              RunOptions options = {});
    ~BattleRun();
    BattleRun(const BattleRun&) = delete;
    BattleRun& operator=(const BattleRun&) = delete;

    /// One frame of the engine, and with it of the battle; false once the battle is decided or out of time.
    bool step();
    /// Steps until the end.
    RunResult run();
    RunResult result() const;

    Stage& stage() { return *stage_; }
    RecordingHost& host() { return *host_; }

private:
    void frame(double dt);
    void aim();

    RunOptions options_;
    Random random_;
    Handle<Node> root_;
    std::unique_ptr<RecordingHost> host_;
    Stage* stage_ = nullptr;
    int frames_ = 0;
};

}  // namespace ms::battle
