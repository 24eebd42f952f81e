#pragma once

#include <deque>

#include "engine/scene/Node.h"

// What a node keeps for the scheduler and the dispatcher; nothing outside the engine needs these.

namespace ms {

/// A running action, or a per-frame callback.
struct Task {
    TaskId id{};
    Action action;
    std::function<void(double)> update;
    /// Stopped tasks are erased later, since one may stop itself from its own callback.
    bool stopped = false;
    bool held = false;
};

/// Deques, because a listener may add another while it runs.
struct NodeListeners {
    std::deque<TouchListener> touch;
    std::deque<std::function<bool(Key)>> keys;
    std::deque<std::function<void(Key)>> keyReleases;
    std::deque<std::pair<std::string, std::function<void()>>> events;
};

}  // namespace ms
