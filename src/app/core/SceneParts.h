#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"

// What the application needs of two widgets that many scenes carry.

namespace ms {

/// The bar with the player's gold, diamonds and energy.
class TopBar : public Node {
public:
    /// The balances have changed.
    virtual void refresh() = 0;
    /// The energy count has changed.
    virtual void updateEnergy() = 0;
    /// A second of the countdown to the next point has passed.
    virtual void setEnergyCD(double seconds) = 0;
};

/// What a screen asks of the tutorial overlay.
struct NewbieOptions {
    /// Hears the touches in the step's touch area.
    std::function<void(TouchPhase, const Touch&)> onTouch;
    /// Called when the overlay is built.
    std::function<void()> onStart;
    /// A node that the overlay's finger drags.
    Handle<Node> drag;
    /// Shows this side tutorial instead of the step that is due.
    std::optional<int> code;
};

/// The overlay of one tutorial step.
class TutorialOverlay : public Node {
public:
    /// False while it still waits for its step's delay.
    virtual bool built() const = 0;
    /// Records its step as done; called just before it is removed.
    virtual void Complete() = 0;
};

}  // namespace ms
