#pragma once

#include "app/net/messages/Records.h"
#include "engine/scene/Node.h"

namespace ms {

class MyApp;
struct Reward;

namespace db {
struct Mission;
}

/// One mission on the board: its name, what it asks, its rewards, and either its progress, with a way to where it
/// is done, or the button that claims it. Its content is fixed when it is made.
class TaskCard final : public NodeOf<TaskCard> {
public:
    static constexpr Size kSize{224, 430};

    TaskCard(MyApp& app, const Mission& mission, std::function<void(int missionId)> onClaim);

    int missionId() const { return mission_.id; }

private:
    void addTexts(bool complete);
    void addProgress();
    void addClaim();
    void addRewards();
    void addRewardLine(const Reward& reward, double y);
    void addDropBadges();
    void jump();

    MyApp& app_;
    Mission mission_;
    const db::Mission& row_;
    std::function<void(int)> onClaim_;
};

}  // namespace ms
