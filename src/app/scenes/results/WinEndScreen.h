#pragma once

#include "app/net/messages/Results.h"
#include "app/scenes/results/Results.h"
#include "engine/scene/Node.h"

namespace ms {

class Button;

/// The last face of the win box: back, next stage and play again, a line on the next stage with the power that it
/// asks for, and shortcuts to the generals and features that this stage opens. Built with the box, before the
/// result changes the player's record, and shown when the chests are done.
class WinEndScreen : public NodeOf<WinEndScreen> {
public:
    /// `leave` removes the box that holds this screen.
    WinEndScreen(MyApp& app, const BattleResult& result, int stars, std::function<void()> leave);

    void present();

private:
    void addGeneralIcons();
    void addFeatureIcons();
    /// False when there is no next stage for this player yet.
    bool addNextStage();
    void tapBack();
    void tapNext();
    void goNext();
    void fightOn();
    void playAgain();
    void enterStage(StageEntry kind, int id);

    MyApp& app_;
    BattleResult result_;
    int stars_;
    std::function<void()> leave_;
    std::optional<int> nextStage_;
    bool underpowered_ = false;
    Button* back_ = nullptr;
    Button* next_ = nullptr;
    Button* again_ = nullptr;
};

/// Where the icons of so many opened features stand; all of them on the screen.
std::vector<double> featureIconXs(std::size_t count);

}  // namespace ms
