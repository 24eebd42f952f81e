#pragma once

#include "app/core/GameScene.h"

namespace ms {

/// The waiting room of the endless mode: the week's ranking among friends on the left, the saved lineup on the
/// right, and the way into a run. It is built anew for each leaderboard that the server sends.
class EndlessScene final : public GameScene {
public:
    static constexpr const char* kName = "EndlessScene";
    /// The rows that the ranking shows; the last is the player's own when he stands lower.
    static constexpr int kMostRows = 16;

    explicit EndlessScene(MyApp& app);

    void newbieShow() override;

private:
    void addRanking();
    void start();

    bool starting_ = false;
};

}  // namespace ms
