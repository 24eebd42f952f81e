/*
 * Turns the phases of a claimed touch into a pressed state and, at the lift, into a tap. Changes
 * of that state go through setPressed, which drops repeats, refreshes the look and then tells
 * onPress.
 */
#include "engine/widgets/Control.h"

#include <cmath>

namespace ms {

Control::Control(Size size) : listener_(listen({.swallow = true})) {
    setSize(size);
    setAnchor(anchor::center);
    listener_.began = [this](const Touch& touch) {
        if (!hitTest(touch.location)) return false;
        // A disabled control still claims the touch, but does not become pressed.
        setPressed(enabled_);
        return true;
    };
    listener_.moved = [this](const Touch& touch) {
        // Judged by the lift alone, the press holds wherever the finger goes.
        if (!tapTravel_) setPressed(enabled_ && hitTest(touch.location));
    };
    listener_.cancelled = [this](const Touch&) { setPressed(false); };
    listener_.ended = [this](const Touch& touch) {
        // Decided before setPressed clears the state. The onPress handler that it calls may remove
        // the control, so alive is asked before the tap.
        const bool wasPressed = tapTravel_ ? enabled_ && liftedNear(touch) : pressed_;
        setPressed(false);
        if (wasPressed && alive()) tapped();
    };
}

Control& Control::onTap(std::function<void()> handler) {
    onTap_ = std::move(handler);
    return *this;
}

Control& Control::tapsWithin(double travel) {
    tapTravel_ = travel;
    return *this;
}

bool Control::liftedNear(const Touch& touch) const {
    const Vec2 travel = touch.location - touch.start;
    return std::abs(travel.x) < *tapTravel_ && std::abs(travel.y) < *tapTravel_;
}

Control& Control::onPress(std::function<void(bool)> handler) {
    onPress_ = std::move(handler);
    return *this;
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Disabling in mid-press releases it, so the lift that follows is no tap.
    setPressed(false);
    if (alive()) refreshLook();
}

void Control::tapped() {
    // A copy, since the handler may replace itself.
    if (const auto handler = onTap_) handler();
}

void Control::setPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    if (alive()) refreshLook();
    if (const auto handler = onPress_) handler(pressed);
}

}  // namespace ms
