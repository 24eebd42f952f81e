/*
 * Builds the steps that animate a node: timed changes, and groups that run other steps in order,
 * side by side or repeatedly. `start` reads the node's state at that moment. `advance` applies a
 * frame's time and returns nothing while the step runs on, or the time it had left over once it is
 * done, which a sequence passes to its next step. `stopped` is a reference because it can turn
 * true while a child advances, so the groups look at it again after each child.
 */
#include "engine/scene/Action.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace ms::act {
namespace {

/// Thirty steps of 1/30 s must count as a whole second.
constexpr double kTimeTolerance = 1e-9;

/// Runs for a fixed time. `Begin` reads the node's state and returns the function that applies a share of the change.
template <class Begin>
class Timed final : public ActionStep {
public:
    // `begin` is kept and called at every start, so a repeated step measures from where the node
    // is by then.
    Timed(double seconds, Ease ease, Begin begin) : seconds_(seconds), ease_(ease), begin_(std::move(begin)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        // Built in place, because a lambda with captures cannot be assigned to.
        apply_.emplace(begin_(node));
    }

    std::optional<double> advance(Node&, double dt, const bool&) override {
        elapsed_ += dt;
        // A length of 0 is done at the first call, even with a `dt` of 0, so the division by
        // `seconds_` is never reached with it. The last call passes exactly 1, whatever the
        // easing, so changes end on their target.
        const bool done = !(elapsed_ + kTimeTolerance < seconds_);
        (*apply_)(done ? 1 : eased(ease_, elapsed_ / seconds_));
        if (!done) return std::nullopt;
        // With 0.4 of 0.5 s gone, a frame of 0.2 s leaves 0.1 s. The lower bound covers a step
        // that ended within the tolerance, just short of its time.
        return std::max(0.0, std::min(dt, elapsed_ - seconds_));
    }

private:
    double seconds_;
    Ease ease_;
    Begin begin_;
    double elapsed_ = 0;
    std::optional<std::invoke_result_t<Begin&, Node&>> apply_;
};

template <class Begin>
Action timed(double seconds, Ease ease, Begin begin) {
    return std::make_unique<Timed<Begin>>(seconds, ease, std::move(begin));
}

// Runs `change` once for each start, at the first advance. The inner lambda may refer to `change`
// because the outer one, which holds it, lives in the step as long as the inner one does.
template <class Change>
Action instant(Change change) {
    return timed(0, Ease::linear, [change](Node& node) { return [&change, &node](double) { change(node); }; });
}

/// Adds each frame's share of `offsetAt` to the position, which lets movements combine.
template <class Offset>
auto follow(Node& node, Offset offsetAt) {
    // `applied` is what this movement has added so far. Over 100 units, shares of 0.3 and then 0.5
    // add 30 and then 20, and whatever else moved the node in between is kept.
    return [&node, offsetAt, applied = Vec2{}](double t) mutable {
        const Vec2 offset = offsetAt(t);
        node.setPosition(node.position() + (offset - applied));
        applied = offset;
    };
}

auto straight(Node& node, Vec2 offset) {
    return follow(node, [offset](double t) { return offset * t; });
}

auto hopping(Node& node, Vec2 offset, double height, int jumps) {
    return follow(node, [=](double t) {
        // Each jump is a parabola that peaks at `height` when `phase` is 0.5; with two jumps that
        // is at t = 0.25 and 0.75. At t = 1 the phase is back at 0, so the node lands exactly on
        // the offset.
        const double phase = std::fmod(t * jumps, 1.0);
        return offset * t + Vec2{0, height * 4 * phase * (1 - phase)};
    });
}

auto scaling(Node& node, Vec2 target) {
    // Sets the value outright, unlike `follow`, so of two scalings at once the later call in a
    // frame wins. Turning, fading and tinting work the same way.
    return [&node, from = node.scale(), target](double t) { node.setScale(from * (1 - t) + target * t); };
}

auto turning(Node& node, double degrees) {
    return [&node, from = node.rotation(), degrees](double t) { node.setRotation(from + degrees * t); };
}

class Sequence final : public ActionStep {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override { begin(node, 0); }

    // Carries leftover time along, so that no step waits for the next frame: a delay of 0.1 s in a
    // frame of 0.25 s leaves 0.15 s for the step after it. An empty sequence gives back all of
    // `dt`.
    std::optional<double> advance(Node& node, double dt, const bool& stopped) override {
        while (current_ < steps_.size()) {
            const auto left = steps_[current_]->advance(node, dt, stopped);
            // When stopped, the next step must not even start.
            if (!left || stopped) return std::nullopt;
            dt = *left;
            // Steps start only when their turn comes, so each one reads the state that the
            // previous one left.
            begin(node, current_ + 1);
        }
        return dt;
    }

private:
    void begin(Node& node, std::size_t step) {
        current_ = step;
        if (current_ < steps_.size()) steps_[current_]->start(node);
    }

    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

class Parallel final : public ActionStep {
public:
    explicit Parallel(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override {
        // Cleared at every start, so that the group can be repeated.
        finished_.assign(steps_.size(), false);
        for (const Action& step : steps_) step->start(node);
    }

    std::optional<double> advance(Node& node, double dt, const bool& stopped) override {
        double unused = dt;
        bool allFinished = true;
        for (std::size_t i = 0; i < steps_.size() && !stopped; ++i) {
            // A finished step must not advance again, or a callback in it would run once more.
            if (finished_[i]) continue;
            const auto left = steps_[i]->advance(node, dt, stopped);
            finished_[i] = left.has_value();
            allFinished = allFinished && left;
            // The group is done when its slowest step is, so the smallest remainder counts: 0.1 s
            // and 0.04 s left give 0.04 s.
            unused = std::min(unused, left.value_or(0));
        }
        return allFinished ? std::optional(unused) : std::nullopt;
    }

private:
    std::vector<Action> steps_;
    std::vector<bool> finished_;
};

class Repeat final : public ActionStep {
public:
    Repeat(std::optional<int> times, Action step) : times_(times), step_(std::move(step)) {}

    void start(Node& node) override {
        done_ = 0;
        step_->start(node);
    }

    std::optional<double> advance(Node& node, double dt, const bool& stopped) override {
        // `fresh` means that this round began within the current call. An endless repeat stops for
        // the frame once a round uses no time, so `forever(call(...))` runs its callback once a
        // frame. With a `dt` of 0 the first round may only be completing an earlier one, so one
        // more is tried. A count of 0 gives the time straight back.
        for (bool fresh = false; !times_ || done_ < *times_; fresh = true) {
            const auto left = step_->advance(node, dt, stopped);
            if (!left || stopped) return std::nullopt;
            ++done_;
            step_->start(node);
            // An endless step that takes no time would never let the frame end.
            if (!times_ && *left >= dt && (fresh || dt > 0)) return std::nullopt;
            dt = *left;
        }
        return dt;
    }

private:
    std::optional<int> times_;
    Action step_;
    std::int64_t done_ = 0;
};

}  // namespace

// The distance is measured at the start and added as an offset, so another movement running
// alongside shifts where the node ends up.
Action moveTo(double seconds, Vec2 position, Ease ease) {
    return timed(seconds, ease, [=](Node& node) { return straight(node, position - node.position()); });
}

Action moveBy(double seconds, Vec2 offset, Ease ease) {
    return timed(seconds, ease, [=](Node& node) { return straight(node, offset); });
}

Action jumpTo(double seconds, Vec2 position, double height, int jumps) {
    return timed(seconds, Ease::linear,
                 [=](Node& node) { return hopping(node, position - node.position(), height, jumps); });
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps) {
    return timed(seconds, Ease::linear, [=](Node& node) { return hopping(node, offset, height, jumps); });
}

Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 position, Ease ease) {
    return timed(seconds, ease, [=](Node& node) {
        return follow(node, [=, from = node.position()](double t) {
            const double u = 1 - t;
            // The usual cubic curve, taken relative to the start, whose own term is therefore zero
            // and left out. At t = 1 only `position - from` remains.
            return (control1 - from) * (3 * u * u * t) + (control2 - from) * (3 * u * t * t) +
                   (position - from) * (t * t * t);
        });
    });
}

namespace {

// Passes everything on to the step it holds and differs only in what `shakes` answers.
class Shake final : public ActionStep {
public:
    explicit Shake(Action trembling) : trembling_(std::move(trembling)) {}

    void start(Node& node) override { trembling_->start(node); }
    std::optional<double> advance(Node& node, double dt, const bool& stopped) override {
        return trembling_->advance(node, dt, stopped);
    }
    bool shakes() const override { return true; }

private:
    Action trembling_;
};

}  // namespace

// The range narrows with 1 - t * t, to 0.75 of `strength` at half time and to 0 at the end. The
// last offset is then zero, so `follow` takes back all the trembling.
Action shake(double seconds, double strength) {
    return std::make_unique<Shake>(timed(seconds, Ease::linear, [=](Node& node) {
        return follow(node, [=](double t) {
            Random& random = engine().effectsRandom();
            return Vec2{random.real(-1, 1), random.real(-1, 1)} * (strength * (1 - t * t));
        });
    }));
}

Action scaleTo(double seconds, double scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

Action scaleTo(double seconds, Vec2 scale, Ease ease) {
    return timed(seconds, ease, [=](Node& node) { return scaling(node, scale); });
}

Action scaleBy(double seconds, double factor, Ease ease) {
    // The factor applies to the scale at the start, so repeating it compounds: doubling from 1
    // gives 2, then 4.
    return timed(seconds, ease, [=](Node& node) { return scaling(node, node.scale() * factor); });
}

// Takes the shorter way round: from 350 to 10 degrees the difference of -340 becomes 20. The node
// ends at 370, so its rotation can leave the range of one turn.
Action rotateTo(double seconds, double degrees, Ease ease) {
    return timed(seconds, ease,
                 [=](Node& node) { return turning(node, std::remainder(degrees - node.rotation(), 360)); });
}

// Not shortened, so 720 degrees makes two full turns.
Action rotateBy(double seconds, double degrees, Ease ease) {
    return timed(seconds, ease, [=](Node& node) { return turning(node, degrees); });
}

Action fadeTo(double seconds, double opacity, Ease ease) {
    return timed(seconds, ease, [=](Node& node) {
        return [&node, from = node.opacity(), opacity](double t) { node.setOpacity(std::lerp(from, opacity, t)); };
    });
}

// Node opacity runs to 255 here, not to 1 as in `DrawState`. The fade starts from the present
// opacity, so a node has to be transparent beforehand to appear from nothing.
Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return timed(seconds, Ease::linear, [=](Node& node) {
        return [&node, from = node.color(), color](double t) { node.setColor(mix(from, color, t)); };
    });
}

Action blink(double seconds, int times) {
    return timed(seconds, Ease::linear, [=](Node& node) {
        return [&node, times, wasVisible = node.visible()](double t) {
            // Hidden in the first half of each blink and shown in the second. The exact comparison
            // works because `Timed` ends with a share of exactly 1, and it gives back the
            // visibility the node had at the start.
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * times, 1.0) >= 0.5);
        };
    });
}

// The reference points into the function kept by the step, so state inside `apply` carries over
// between repeats. Unlike the callback of `call`, it must not be empty.
Action tween(double seconds, std::function<void(double)> apply, Ease ease) {
    return timed(seconds, ease, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

// Changes nothing and only uses up time, which holds back the next step of a sequence.
Action delay(double seconds) {
    return timed(seconds, Ease::linear, [](Node&) { return [](double) {}; });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action place(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.remove(); });
}

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action parallel(std::vector<Action> steps) {
    return std::make_unique<Parallel>(std::move(steps));
}

Action repeat(int times, Action step) {
    return std::make_unique<Repeat>(times, std::move(step));
}

// Never reports an end, so later steps of a sequence are not reached and a parallel group holding
// it does not finish.
Action forever(Action step) {
    return std::make_unique<Repeat>(std::nullopt, std::move(step));
}

}  // namespace ms::act
