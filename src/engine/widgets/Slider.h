#pragma once

#include "engine/nodes/Sprite.h"

namespace ms {

/// A knob on a track, giving a value from 0 to 100.
class Slider : public NodeOf<Slider> {
public:
    /// The track and the fill are nine-slices.
    Slider(const std::string& track, const std::string& fill, const std::string& knob, double length);

    double percentage() const { return percentage_; }
    /// Tells nobody; only a touch does.
    Slider& setPercentage(double percentage);
    Slider& onChange(std::function<void(double percentage)> handler);

private:
    void dragTo(Vec2 scenePoint);

    NineSlice& track_;
    NineSlice& fill_;
    Sprite& knob_;
    double percentage_ = 0;
    std::function<void(double)> onChange_;
};

}  // namespace ms
