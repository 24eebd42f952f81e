#pragma once

#include "app/core/GameScene.h"

namespace ms {

class ArmatureNode;
class ClipNode;
class Control;
class DigitPair;
class Label;
class ProgressTimer;
class Sprite;

/// The gold mine: the generals at work in a strip, their output an hour with the VIP bonus, the gold stored against
/// the mine's capacity, and the ways to send generals and to collect. It shows the state of the last entry reply,
/// and does not follow the digging while it is open.
class GoldHoleScene final : public GameScene {
public:
    static constexpr const char* kName = "GoldHoleScene";

    explicit GoldHoleScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

    void newbieShow() override;

private:
    void addOutput();
    void vipAddGoldHole(double bonus);
    void addStore();
    void addHarvestButton();
    void addStrip();
    void setSelectHero();
    void setProduceNumber();
    void showStored(int produce, int limit);
    void hangUpAction(bool working);

    void openPicker();
    void dispatch(const std::vector<int>& chosen);
    bool nextStepIsHere() const;
    void clickHarvestBtnAction();
    void harvested();
    void playCoins();

    bool stripBegan(const Touch& touch);
    void stripMoved(const Touch& touch);
    void stripEnded(const Touch& touch);

    /// The generals in the mine, as the server last accepted them, and as the strip shows them.
    std::vector<int> oldHeroList_;
    std::vector<int> thisHeroList_;
    double produceH_ = 0;
    double lastTouchX_ = 0;
    Handle<Node> workPlace_;
    Handle<ArmatureNode> work_;
    Handle<Node> heroBox_;
    Handle<Label> output_;
    Handle<Sprite> perHour_;
    Handle<Sprite> barBack_;
    Handle<ProgressTimer> bar_;
    Handle<DigitPair> stored_;
    Handle<Control> harvest_;
    TaskId handle_{};
};

}  // namespace ms
