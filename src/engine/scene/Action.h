#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace ms {

class Node;

enum class Ease {
    linear,
    in,
    out,
    inOut,
    exponentialIn,
    exponentialOut,
    exponentialInOut,
    backIn,
    backOut,
    elasticOut,
    bounceOut,
};

/// Maps 0..1 to the eased share; back and elastic overshoot.
double eased(Ease ease, double t);

/// Something that happens to a node over time; made by the functions of `act` and started by `Node::run`.
class ActionStep {
public:
    virtual ~ActionStep() = default;

    /// Called before each run, so a step can be repeated.
    virtual void start(Node&) {}
    /// Nothing while it runs; when it ends, the part of `dt` that it did not use.
    /// `stopped` turns true when a callback stops the action or removes its node.
    virtual std::optional<double> advance(Node& node, double dt, const bool& stopped) = 0;
    /// Whether it trembles the node, so that a second shake may leave a running one alone.
    virtual bool shakes() const { return false; }
};

using Action = std::unique_ptr<ActionStep>;

/// All times are seconds. Moves, jumps and shakes that run at once add up.
namespace act {

Action moveTo(double seconds, Vec2 position, Ease ease = Ease::linear);
Action moveBy(double seconds, Vec2 offset, Ease ease = Ease::linear);
Action jumpTo(double seconds, Vec2 position, double height, int jumps = 1);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps = 1);
Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 position, Ease ease = Ease::linear);
/// Trembles by up to `strength` and ends where it began.
Action shake(double seconds, double strength);
Action scaleTo(double seconds, double scale, Ease ease = Ease::linear);
Action scaleTo(double seconds, Vec2 scale, Ease ease = Ease::linear);
Action scaleBy(double seconds, double factor, Ease ease = Ease::linear);
/// Takes the shorter way round.
Action rotateTo(double seconds, double degrees, Ease ease = Ease::linear);
Action rotateBy(double seconds, double degrees, Ease ease = Ease::linear);
Action fadeTo(double seconds, double opacity, Ease ease = Ease::linear);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
Action blink(double seconds, int times);
/// Calls `apply` each frame with the eased share of the time, last with exactly 1.
Action tween(double seconds, std::function<void(double)> apply, Ease ease = Ease::linear);

Action delay(double seconds);
Action call(std::function<void()> callback);
Action place(Vec2 position);
Action show();
Action hide();
/// Ends the action too: nothing after it in a sequence runs.
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> steps);
Action repeat(int times, Action step);
Action forever(Action step);

template <class... Steps>
std::vector<Action> listOf(Steps... steps) {
    std::vector<Action> list;
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <class... Steps>
Action sequence(Action first, Steps... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Steps>
Action parallel(Action first, Steps... rest) {
    return parallel(listOf(std::move(first), std::move(rest)...));
}

}  // namespace act
}  // namespace ms
