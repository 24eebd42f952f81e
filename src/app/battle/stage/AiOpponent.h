#pragma once

#include "app/battle/stage/OpponentDriver.h"

namespace ms::battle {

class Map;

/// The opponent of a snapshot, driven on this client. Its main gun fires without pause: at a weak point of the
/// player's ship once one has been in view for a second, else at the last monster of the field's order, else at a
/// point on the player's side. Its stations, repair and charged skills follow from firing.
class AiOpponent final : public OpponentDriver {
public:
    static constexpr double kWatchSeconds = 1;
    static constexpr double kFallbackX = 171;
    static constexpr int kFallbackLow = 30;
    static constexpr int kFallbackHigh = 610;

    explicit AiOpponent(Map& map) : map_(map) {}

    void frame(double dt) override;

private:
    Map& map_;
    /// How long weak points of the player's ship have been in view without a break.
    double decisionTime_ = 0;
};

}  // namespace ms::battle
