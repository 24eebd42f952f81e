/*
 * Walks a list of slots once per step, gives the node in an occupied slot its turn and passes over
 * nodes that rest. Node and entry refer to each other: the entry holds the node, and the node's
 * scheduleSlot_ holds the index, or -1 when it is not listed. During a walk entries are emptied in
 * place and closed up after it, so the indices held by nodes and by current_ stay valid. A rest is
 * measured from restedAt, and replay makes up the missed steps before the node goes on.
 */
#include "engine/scene/Scheduler.h"

#include "engine/Engine.h"
#include "engine/scene/NodeParts.h"

namespace ms {

void Scheduler::enlist(Node& node) {
    // A rest holds for a node with a single task, so enlisting a node that is already listed ends
    // its rest.
    if (node.scheduleSlot_ >= 0) return wake(node);
    node.scheduleSlot_ = static_cast<int>(nodes_.size());
    nodes_.push_back({&node});
}

void Scheduler::forget(Node& node) {
    // The node must be listed, as its slot is the index here. Leaving a hole instead of erasing
    // keeps later slots, and a walk in progress, in place.
    nodes_[node.scheduleSlot_] = {};
    node.scheduleSlot_ = -1;
    ++holes_;
}

void Scheduler::step(double dt) {
    // Replayed steps must keep the length they had, and rests were reckoned in steps of the old length.
    if (dt != dt_) wakeAll();
    dt_ = dt;
    ++steps_;
    const TaskId newest{lastId_};
    stepping_ = true;
    // Goes by index and reads the size anew, because callbacks may append entries and move the
    // vector. Such entries are met in this same walk, but their new tasks have ids above `newest`
    // and are skipped.
    for (current_ = 0; current_ < nodes_.size(); ++current_) {
        if (!nodes_[current_].node) continue;
        if (nodes_[current_].resting) {
            if (steps_ < nodes_[current_].dueAt) continue;
            // Makes up the steps before this one; advance below then gives the present step.
            replay(current_);
            nodes_[current_].resting = false;
        }
        advance(*nodes_[current_].node, dt, newest);
    }
    stepping_ = false;
    dropIdle();
}

void Scheduler::advance(Node& node, double dt, TaskId newest) {
    for (std::size_t i = 0; i < node.tasks_.size() && node.running_ && !node.paused_; ++i) {
        Task& task = *node.tasks_[i];
        if (task.stopped || task.held || task.id > newest) continue;
        if (task.update) {
            engine().guard([&] { task.update(dt); });
            continue;
        }
        bool goesOn = false;
        // goesOn starts out false, so an action whose call is cut short inside the guard counts as
        // finished.
        engine().guard([&] { goesOn = !task.action->advance(node, dt, task.stopped); });
        if (!goesOn) task.stopped = true;
    }
    // Stopped tasks stay in the list until the loop is over, since erasing one earlier would shift
    // the index.
    std::erase_if(node.tasks_, [](const auto& task) { return task->stopped; });
}

void Scheduler::rest(Node& node, std::uint64_t steps) {
    const auto slot = static_cast<std::size_t>(node.scheduleSlot_);
    if (steps == 0 || replaying_ || !stepping_ || node.scheduleSlot_ < 0 || slot != current_ || node.tasks_.size() != 1)
        return;
    Entry& entry = nodes_[slot];
    entry.resting = true;
    entry.restedAt = steps_;
    // Resting 3 steps from step 10 makes the node due at 14: 11, 12 and 13 are passed over.
    // kForever is kept as it is, because adding to it would wrap round to a small number.
    entry.dueAt = steps == kForever ? kForever : steps_ + steps + 1;
}

std::uint64_t Scheduler::dueStep(std::size_t slot) const {
    // Within a step, an entry that the walk has not reached yet is not due for it.
    return stepping_ && slot >= current_ ? steps_ - 1 : steps_;
}

void Scheduler::replay(std::size_t slot) {
    const std::uint64_t due = dueStep(slot);
    const std::uint64_t missed = due - nodes_[slot].restedAt;
    // Moved on before the calls, so that a catchUp from inside the callback finds no steps missed.
    // replaying_ makes rest ignore that callback meanwhile.
    nodes_[slot].restedAt = due;
    Task& clock = *nodes_[slot].node->tasks_.front();
    replaying_ = true;
    for (std::uint64_t i = 0; i < missed; ++i) engine().guard([&] { clock.update(dt_); });
    replaying_ = false;
}

void Scheduler::catchUp(const Node& node) {
    if (node.scheduleSlot_ < 0) return;
    const auto slot = static_cast<std::size_t>(node.scheduleSlot_);
    if (nodes_[slot].resting) replay(slot);
}

void Scheduler::wake(Node& node) {
    if (node.scheduleSlot_ < 0) return;
    const auto slot = static_cast<std::size_t>(node.scheduleSlot_);
    if (!nodes_[slot].resting) return;
    replay(slot);
    nodes_[slot].resting = false;
}

std::uint64_t Scheduler::endRest(Node& node) {
    if (node.scheduleSlot_ < 0) return 0;
    Entry& entry = nodes_[static_cast<std::size_t>(node.scheduleSlot_)];
    if (!entry.resting) return 0;
    entry.resting = false;
    return dueStep(static_cast<std::size_t>(node.scheduleSlot_)) - entry.restedAt;
}

void Scheduler::wakeAll() {
    for (std::size_t slot = 0; slot < nodes_.size(); ++slot)
        if (nodes_[slot].resting) {
            replay(slot);
            nodes_[slot].resting = false;
        }
}

void Scheduler::dropIdle() {
    for (Entry& entry : nodes_) {
        // A resting node is running with its one task by definition; looking would only cost a cache miss.
        if (!entry.node || entry.resting) continue;
        if (entry.node->running_ && !entry.node->tasks_.empty()) continue;
        entry.node->scheduleSlot_ = -1;
        entry = {};
        ++holes_;
    }
    // With 10 entries, 5 holes are left alone and a sixth closes up the list.
    if (holes_ * 2 > nodes_.size()) compact();
}

void Scheduler::compact() {
    std::erase_if(nodes_, [](const Entry& entry) { return !entry.node; });
    holes_ = 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i].node->scheduleSlot_ = static_cast<int>(i);
}

PausedActions Scheduler::pauseActionsUnder(const Node& root) {
    PausedActions paused;
    for (const Entry& entry : nodes_) {
        Node* node = entry.node;
        if (!node || !node->isInside(root)) continue;
        for (const auto& task : node->tasks_) {
            // Actions already held are left out of the result, so resume does not release what
            // something else had held.
            if (!task->action || task->stopped || task->held) continue;
            task->held = true;
            paused.emplace_back(*node, task->id);
        }
    }
    return paused;
}

void Scheduler::resume(const PausedActions& paused) {
    for (const auto& [node, id] : paused) {
        if (!node) continue;
        for (const auto& task : node->tasks_) {
            if (task->id == id) task->held = false;
        }
    }
}

}  // namespace ms
