/*
 * Turns a touch on the track or its knob into a whole percentage and lays out the knob and fill to
 * match. Touches and callers alike go through `setPercentage`, which clamps the value and moves
 * the pieces; only `dragTo` compares the value before and after, and calls the handler on a
 * difference.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

namespace ms {

Slider::Slider(const std::string& track, const std::string& fill, const std::string& knob, double length)
    : track_(add<NineSlice>(track)), fill_(add<NineSlice>(fill)), knob_(add<Sprite>(knob)) {
    anchored(anchor::center).sized(length, std::max(track_.height(), knob_.height()));
    // Longer than the knob's range by the difference in heights: a track 20 high with a fill of 12
    // gets 8 more units.
    track_.at(center()).sized(length + track_.height() - fill_.height(), track_.height());
    fill_.at(0, height() / 2).anchored(anchor::left);
    setPercentage(0);
    const auto began = [this](const Touch& touch) {
        const bool hit = hitTest(touch.location) || knob_.hitTest(touch.location);
        if (hit) dragTo(touch.location);
        return hit;
    };
    listen({.began = began, .moved = [this](const Touch& touch) { dragTo(touch.location); }, .swallow = true});
}

Slider& Slider::setPercentage(double percentage) {
    percentage_ = std::clamp(percentage, 0.0, 100.0);
    knob_.at(width() * percentage_ / 100, height() / 2);
    fill_.sized(knob_.x(), fill_.height());
    return *this;
}

Slider& Slider::onChange(std::function<void(double)> handler) {
    onChange_ = std::move(handler);
    return *this;
}

void Slider::dragTo(Vec2 scenePoint) {
    const double before = percentage_;
    // On a width of 300, x = 50 gives 16.67, rounded to 17, and the knob lands at 51. Past either
    // end the clamp holds it.
    setPercentage(std::round(100 * scene2node(scenePoint).x / width()));
    if (onChange_ && percentage_ != before) onChange_(percentage_);
}

}  // namespace ms
