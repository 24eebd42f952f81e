#pragma once

#include "app/net/messages/Results.h"
#include "app/scenes/results/Results.h"
#include "engine/scene/Node.h"

namespace ms {

/// The end of an endless run: the score, the time, the waves broken through, the fragments and the gold, each with
/// the player's bonuses, and, when he climbed among his friends, the friend that he overtook.
class EndlessResultPanel : public NodeOf<EndlessResultPanel> {
public:
    /// `back` is the server's answer to the report; `leaderboard` the friends' board as it was before the run.
    EndlessResultPanel(MyApp& app, const EndlessResult& result, const msg::EndlessFinishBack& back,
                       std::vector<EndlessEntry> leaderboard, int formerPlace);

private:
    void addScore(Node& panel);
    void addDrops(Node& panel);
    void addMoney(Node& panel);
    void tapped();
    void showOvertaking();

    MyApp& app_;
    EndlessResult result_;
    msg::EndlessFinishBack back_;
    std::vector<EndlessEntry> leaderboard_;
    int formerPlace_;
    int shownScore_ = 0;
    Handle<Node> panel_;
    bool overtaking_ = false;
};

/// Asks for the friends' board, on which the endless lobby opens.
void leaveEndless(MyApp& app);

}  // namespace ms
