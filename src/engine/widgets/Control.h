#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace ms {

/// A rectangle that can be pressed, anchored at its centre: the base of buttons, and by itself an invisible one.
/// It swallows its touches even while disabled; a scrolling list around it can still take them over.
class Control : public NodeOf<Control> {
public:
    explicit Control(Size size = {});
    Control(double width, double height) : Control(Size{width, height}) {}

    /// Called when a press is released on the control.
    Control& onTap(std::function<void()> handler);
    /// Called with true when the finger comes down or back on, and false when it lifts, leaves or is cancelled.
    Control& onPress(std::function<void(bool down)> handler);
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    bool pressed() const { return pressed_; }
    /// Off: touches pass through as if it were a picture.
    void setTouchable(bool touchable) { listener_.enabled = touchable; }
    void setSwallow(bool swallow) { listener_.swallow = swallow; }
    /// Judged by where the finger lifts alone: a press is a tap when it lifts less than `travel` from where it came
    /// down on both axes, wherever it went in between and whether or not it lifts on the control. The control stays
    /// pressed until the finger lifts or is taken.
    Control& tapsWithin(double travel);

protected:
    /// `pressed` or `enabled` has changed.
    virtual void refreshLook() {}
    virtual void tapped();

private:
    void setPressed(bool pressed);
    bool liftedNear(const Touch& touch) const;

    TouchListener& listener_;
    std::function<void()> onTap_;
    std::function<void(bool)> onPress_;
    bool enabled_ = true;
    bool pressed_ = false;
    std::optional<double> tapTravel_;
};

/// As `NodeOf`, for controls: `onTap` and `onPress` keep your type too.
template <class Self, class Base = Control>
class ControlOf : public NodeOf<Self, Base> {
public:
    using NodeOf<Self, Base>::NodeOf;

    Self& onTap(std::function<void()> handler) { return static_cast<Self&>(Control::onTap(std::move(handler))); }
    Self& onPress(std::function<void(bool)> handler) {
        return static_cast<Self&>(Control::onPress(std::move(handler)));
    }
    Self& tapsWithin(double travel) { return static_cast<Self&>(Control::tapsWithin(travel)); }
};

}  // namespace ms
