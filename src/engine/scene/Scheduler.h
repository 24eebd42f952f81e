#pragma once

#include "engine/scene/Node.h"

namespace ms {

/// The actions that `Engine::pauseAllActions` held.
using PausedActions = std::vector<std::pair<Handle<Node>, TaskId>>;

/// Advances the nodes that have something running, in the order in which they first had.
/// What starts during a step first advances in the next.
///
/// A node whose only task is a per-frame callback may rest for as many steps as it knows the callback would change
/// nothing but the node's own time: the scheduler passes over it, and replays the steps it missed, with their own
/// length, when it is due, woken or asks to catch up. It is due in its own place in the order, so nothing that others
/// see moves. Thousands of looping pictures then cost nothing until they are drawn.
class Scheduler {
public:
    TaskId nextId() { return TaskId{++lastId_}; }
    void enlist(Node& node);
    void forget(Node& node);
    void step(double dt);

    /// For `rest`: until woken.
    static constexpr std::uint64_t kForever = ~std::uint64_t{0};

    /// Called by a node from its own per-frame callback, which the next `steps` steps need not call (`kForever` for
    /// none) as long as nothing changes. Ignored unless that callback is the node's only task.
    void rest(Node& node, std::uint64_t steps);
    /// Replays the steps that a resting node has missed; it goes on resting.
    void catchUp(const Node& node);
    /// Replays them and calls the node every step again. Call before changing what its callback would do.
    void wake(Node& node);
    /// Ends a rest without replaying, for a node leaving the scene that may never be asked again: returns the steps
    /// missed, each `stepLength()` long, which the node makes up itself if it needs them.
    std::uint64_t endRest(Node& node);
    double stepLength() const { return dt_; }

    PausedActions pauseActionsUnder(const Node& root);
    static void resume(const PausedActions& paused);

private:
    struct Entry {
        Node* node = nullptr;
        /// The last step that a resting node has had, and the first that must call it again.
        std::uint64_t restedAt = 0;
        std::uint64_t dueAt = 0;
        bool resting = false;
    };

    static void advance(Node& node, double dt, TaskId newest);
    /// The step that a resting entry at this slot would have had by now.
    std::uint64_t dueStep(std::size_t slot) const;
    void replay(std::size_t slot);
    void wakeAll();
    void dropIdle();
    void compact();

    std::vector<Entry> nodes_;
    /// Emptied entries, closed up once they are half of the list.
    std::size_t holes_ = 0;
    std::uint64_t lastId_ = 0;
    std::uint64_t steps_ = 0;
    double dt_ = 0;
    bool stepping_ = false;
    bool replaying_ = false;
    std::size_t current_ = 0;
};

}  // namespace ms
