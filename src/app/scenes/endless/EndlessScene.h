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
    /// A press that lifts near where it came down opens the row then under the press point, inside that row's tap
    /// area; `rows` holds the rows from the top.
    void tapRanking(const Node& rows, const Touch& touch);
    void start();

    bool starting_ = false;
    /// Each row's tap area, with the place of the entry it shows.
    std::vector<std::pair<Handle<Node>, int>> rankTaps_;
};

}  // namespace ms
