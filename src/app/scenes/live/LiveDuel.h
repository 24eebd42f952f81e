#pragma once

#include "app/battle/ship/ActionQueue.h"
#include "app/battle/stage/OpponentDriver.h"
#include "app/pvp/LiveHost.h"

namespace ms {

class LiveMatch;
class PvpStageScene;
class PvpSystemEntry;

/// The PvP battle scene in a live match: what the controller may do to the fight, and, as the scene's opponent
/// driver, the last step of each frame, which sends what this side did to the other. The scene owns it.
class LiveDuel final : public LiveFight, public battle::OpponentDriver {
public:
    LiveDuel(PvpStageScene& scene, LiveMatch& match);

    void frame(double dt) override;
    /// What this side did in the frame that ran out the clock reaches the other side too.
    void lastFrame(double dt) override { frame(dt); }

    void start() override;
    void UDTBreakLine(bool decided) override;
    void pvpWin() override;
    void pvpLose() override;
    bool islocke() const override { return islocke_; }
    bool fightRunning() const override;
    battle::Map* battleMap() override;
    battle::SkillPickup* pickup(int no) override;

    /// The app went to the background: the opponent is told, and takes the win.
    void toBackground();

private:
    /// The match's controller while this fight's match is the one in progress.
    PvpSystemEntry* controller();

    PvpStageScene& scene_;
    const LiveMatch* match_;
    battle::ActionQueue actions_;
    bool islocke_ = false;
};

}  // namespace ms
