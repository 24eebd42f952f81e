#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace ms {

enum class TouchPhase { began, moved, ended, cancelled };

/// One finger, in scene coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
    double distanceFromStart() const { return location.distanceTo(start); }
};

/// Listeners are asked topmost first. Those of hidden nodes, and of nodes clipped at that place, are not asked.
struct TouchListener {
    /// Answer true to claim the touch and get its later phases. Without this, every touch is claimed.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Keeps claimed touches from the listeners below.
    bool swallow = false;
    /// Replaces `swallow` by a decision for each phase. Those below see a swallowed end as a cancel.
    std::function<bool(TouchPhase, const Touch&)> swallowPhase;
    /// Also gets the touches that the node's own descendants swallow, as a scrolling list must.
    bool watchesChildren = false;
    bool enabled = true;
};

enum class Key { back, enter, backspace, erase, left, right, home, end };

}  // namespace ms
