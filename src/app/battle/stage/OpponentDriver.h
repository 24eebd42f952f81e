#pragma once

namespace ms::battle {

/// What moves the opponent's ship in a fight between two motherships: a local logic against a snapshot, or the
/// relayed actions of a live opponent. The host calls it once a frame, after the battlefield's update, while the
/// fight runs.
class OpponentDriver {
public:
    virtual ~OpponentDriver() = default;
    virtual void frame(double dt) = 0;
    /// The frame in which the clock ended the fight, after the end began: what it still owes goes out. The local
    /// logic owes nothing, and aiming now would put the ships back to firing behind the result.
    virtual void lastFrame(double dt) { (void)dt; }
};

}  // namespace ms::battle
