#pragma once

#include "app/scenes/results/ResultReport.h"
#include "engine/scene/Node.h"

namespace ms {

class Button;

/// What a lost stage still brings, under the defeat. It reports the loss at once; one tap shows the way back and,
/// with energy and attempts left, a new try.
class LoseBox : public NodeOf<LoseBox> {
public:
    LoseBox(MyApp& app, BattleResult result);

private:
    void report();
    void addEarnings(Node& content);
    void showButtons();
    void tapBack();
    void playAgain();
    /// The host's way back, or the hint and the city.
    static void goBack(MyApp& app, const BattleResult& result);

    MyApp& app_;
    BattleResult result_;
    ResultSums sums_;
    Handle<Node> content_;
};

}  // namespace ms
