#pragma once

#include "app/core/GameScene.h"

namespace ms {

class DigitStrip;
class ProfilePanel;
class TalentDetail;
class TalentTrees;
namespace db {
struct TalentRow;
}

/// The talent screen: the player's profile above, the three talent trees below, the points still to spend and the
/// reset that gives them all back for diamonds.
class GeniusScene final : public GameScene {
public:
    static constexpr const char* kName = "GeniusScene";

    explicit GeniusScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

    void onRecv(const Message& message) override;
    void onEnter() override;
    void newbieShow() override;

private:
    void onAcknowledged(const msg::OperateResult& result);
    void learn(const db::TalentRow& row);
    void addTalent();
    void askReset();
    void resetTalent();
    void refreshPoints();

    Handle<ProfilePanel> profile_;
    Handle<TalentTrees> trees_;
    Handle<TalentDetail> detail_;
    Handle<DigitStrip> points_;
    Handle<Node> reset_;
    int learning_ = 0;  ///< the talent whose point was asked for
};

}  // namespace ms
