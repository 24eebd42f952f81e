#pragma once

#include <string>

#include "app/battle/ship/ShipSide.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {

class DigitStrip;

/// The display of a fight between two motherships: each side's name, hull bar and armour cap along the top, the
/// player's on the left and the opponent's mirrored on the right, and the clock between them.
class PvpHud : public NodeOf<PvpHud> {
public:
    PvpHud(const std::string& ownName, const std::string& otherName);

    /// Nothing until `reference`, the ship's maximum at the start, is known; the cap shows how far weak points have
    /// lowered the maximum since.
    void updateHP(battle::Side side, double hp, double maxhp, double reference);
    /// Whole minutes and seconds, the seconds rounded down.
    void showTime(double seconds);

private:
    struct Hull {
        Handle<ProgressTimer> hp;
        Handle<ProgressTimer> cap;
        Handle<Node> cork;
    };

    Hull buildHull(battle::Side side, const std::string& name);
    Hull& hull(battle::Side side) { return side == battle::Side::player ? own_ : other_; }

    Hull own_;
    Hull other_;
    Handle<DigitStrip> clock_;
};

/// "1:40" for 100 seconds.
std::string duelClock(double seconds);

}  // namespace ms
