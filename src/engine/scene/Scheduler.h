#pragma once

#include "engine/scene/Node.h"

namespace ms {

/// The actions that `Engine::pauseAllActions` held.
using PausedActions = std::vector<std::pair<Handle<Node>, TaskId>>;

/// Advances the nodes that have something running, in the order in which they first had.
/// What starts during a step first advances in the next.
class Scheduler {
public:
    TaskId nextId() { return TaskId{++lastId_}; }
    void enlist(Node& node);
    void forget(Node& node);
    void step(double dt);

    PausedActions pauseActionsUnder(const Node& root);
    static void resume(const PausedActions& paused);

private:
    static void advance(Node& node, double dt, TaskId newest);
    void dropIdle();

    std::vector<Node*> nodes_;
    std::uint64_t lastId_ = 0;
};

}  // namespace ms
