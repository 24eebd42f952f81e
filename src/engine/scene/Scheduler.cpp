#include "engine/scene/Scheduler.h"

#include "engine/Engine.h"
#include "engine/scene/NodeParts.h"

namespace ms {

void Scheduler::enlist(Node& node) {
    if (node.scheduleSlot_ >= 0) return;
    node.scheduleSlot_ = static_cast<int>(nodes_.size());
    nodes_.push_back(&node);
}

void Scheduler::forget(Node& node) {
    nodes_[node.scheduleSlot_] = nullptr;
    node.scheduleSlot_ = -1;
}

void Scheduler::step(double dt) {
    const TaskId newest{lastId_};
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i]) advance(*nodes_[i], dt, newest);
    }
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
        engine().guard([&] { goesOn = !task.action->advance(node, dt, task.stopped); });
        if (!goesOn) task.stopped = true;
    }
    std::erase_if(node.tasks_, [](const auto& task) { return task->stopped; });
}

void Scheduler::dropIdle() {
    std::erase_if(nodes_, [](Node* node) {
        if (!node) return true;
        node->scheduleSlot_ = -1;
        return !node->running_ || node->tasks_.empty();
    });
    for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->scheduleSlot_ = static_cast<int>(i);
}

PausedActions Scheduler::pauseActionsUnder(const Node& root) {
    PausedActions paused;
    for (Node* node : nodes_) {
        if (!node || !node->isInside(root)) continue;
        for (const auto& task : node->tasks_) {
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
