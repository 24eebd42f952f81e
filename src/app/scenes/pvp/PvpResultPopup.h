#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/scenes/pvp/PvpStageScene.h"
#include "engine/scene/Node.h"

namespace ms {

/// One side of a fight as the result shows it.
struct DuelSide {
    std::string name;
    int power = 0;
    double damageDealt = 0;
    double hullLeft = 0;
};

/// What the result popup tells of a settled fight.
struct DuelSummary {
    DuelResult result = DuelResult::loss;
    double elapsed = 0;
    int gold = 0;
    int tokens = 0;
    bool rewards = true;
    DuelSide own;
    DuelSide other;
};

/// The result of a fight over the whole screen: the banner, the time it took, what it earned, and each side's
/// damage and hull. The first touch anywhere continues, and only the first.
class PvpResultPopup final : public NodeOf<PvpResultPopup> {
public:
    PvpResultPopup(const DuelSummary& summary, std::function<void()> onContinue);

private:
    void addSide(const DuelSide& side, bool own, bool golden);
    void addRewards(const DuelSummary& summary);

    std::function<void()> onContinue_;
    bool armed_ = true;
};

}  // namespace ms
