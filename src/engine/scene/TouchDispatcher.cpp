/*
 * Finds the nodes with listeners, topmost first, and offers them touches, keys and events. A touch
 * lives in fingers_ from begin to end: begin gathers claims from the listeners that accept it, and
 * move and end go to those claims alone. Handlers may remove nodes or cancel touches at any
 * moment, so nodes are kept as handles that are checked again before use, and fingers are shared
 * pointers that outlast their place in the map. Keys and events leave no state behind.
 */
#include "engine/scene/TouchDispatcher.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/NodeParts.h"

namespace ms {
namespace {

bool swallows(const TouchListener& listener, TouchPhase phase, const Touch& touch) {
    bool answer = listener.swallow;
    // The fixed flag stands as the answer if there is no swallowPhase, or if the guard cuts its
    // call short.
    if (listener.swallowPhase) engine().guard([&] { answer = listener.swallowPhase(phase, touch); });
    return answer;
}

bool isCutOff(const Node& node, const TouchListener& listener, const Node* swallower) {
    // A swallower cuts off the listeners after it, except one that watches children when the
    // swallower is inside its node.
    return swallower && !(listener.watchesChildren && swallower->isInside(node));
}

void notify(const std::function<void(const Touch&)>& handler, const Touch& touch) {
    if (handler) engine().guard([&] { handler(touch); });
}

}  // namespace

void TouchDispatcher::collect(Node& node, std::optional<Vec2> point, std::vector<Handle<Node>>& found) {
    // Skips the whole subtree, not just this node. Without a point, as for keys and events, hidden
    // and clipped nodes are collected too.
    if (point && (!node.visible() || (node.clips() && !node.hitTest(*point)))) return;
    node.sortChildren();
    auto child = node.children_.rbegin();
    // Reverse drawing order: children at z 0 or above from the front backwards, then the node
    // itself, then the children with negative z that lie behind it. The children must be sorted
    // first for the two loops to split at the right place.
    for (; child != node.children_.rend() && (*child)->z() >= 0; ++child) collect(**child, point, found);
    if (node.listeners_) found.emplace_back(node);
    for (; child != node.children_.rend(); ++child) collect(**child, point, found);
}

void TouchDispatcher::begin(Node& scene, int id, Vec2 location) {
    // An id that is still down means that its end did not arrive, so touches in progress are
    // cancelled before the new one starts.
    if (fingers_.contains(id)) cancelAll();
    const auto finger = fingers_[id] = std::make_shared<Finger>(Finger{{id, location, location, location}});
    std::vector<Handle<Node>> candidates;
    collect(scene, location, candidates);
    for (const Handle<Node>& node : candidates) {
        if (node && node->running()) offer(*finger, *node);
    }
}

void TouchDispatcher::offer(Finger& finger, Node& node) {
    auto& listeners = node.listeners_->touch;
    // Goes from the last listener to the first, and stops if a handler has taken the node out of
    // life.
    for (std::size_t i = listeners.size(); i-- > 0 && node.alive();) {
        TouchListener& listener = listeners[i];
        // A swallower that removed itself still keeps the touch from those below.
        if (finger.swallowed && !finger.swallower) return;
        if (!listener.enabled || isCutOff(node, listener, finger.swallower.get())) continue;
        bool claimed = !listener.began;
        if (listener.began) engine().guard([&] { claimed = listener.began(finger.touch); });
        if (!claimed) continue;
        finger.claims.push_back({node, &listener});
        if (!finger.swallowed && swallows(listener, TouchPhase::began, finger.touch)) {
            // Kept apart from the handle, which goes empty when the node is gone while the touch
            // must still count as swallowed.
            finger.swallowed = true;
            finger.swallower = node;
        }
    }
}

std::shared_ptr<TouchDispatcher::Finger> TouchDispatcher::moved(int id, Vec2 location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return nullptr;
    Touch& touch = found->second->touch;
    // An id without a finger, as after cancelAll, yielded null above, so its later phases are
    // dropped.
    touch.previous = std::exchange(touch.location, location);
    return found->second;
}

void TouchDispatcher::move(int id, Vec2 location) {
    if (const auto finger = moved(id, location)) deliver(*finger, TouchPhase::moved);
}

void TouchDispatcher::end(int id, Vec2 location) {
    const auto finger = moved(id, location);
    // Taken out before the handlers run: for them the finger is already up, so swallowerOf gives
    // null, and cancelAll cannot cancel a touch that is just ending.
    fingers_.erase(id);
    if (finger) deliver(*finger, TouchPhase::ended);
}

void TouchDispatcher::deliver(Finger& finger, TouchPhase phase) {
    // Swallowing is decided afresh for each phase, in the order of the claims, whoever swallowed
    // the beginning.
    const Node* swallower = nullptr;
    for (Claim& claim : finger.claims) {
        const Node* node = claim.node.get();
        if (!node || claim.released) continue;
        const TouchListener& listener = *claim.listener;
        if (!listener.enabled || !node->running() || isCutOff(*node, listener, swallower)) {
            // A claim that is passed over gets a cancel at the end, so that it can undo its press;
            // a move it merely misses, and it keeps the claim.
            if (phase == TouchPhase::ended) cancel(claim, finger.touch);
            continue;
        }
        notify(phase == TouchPhase::moved ? listener.moved : listener.ended, finger.touch);
        if (!swallower && swallows(listener, phase, finger.touch)) swallower = node;
    }
}

void TouchDispatcher::cancel(Claim& claim, const Touch& touch) {
    // Marked as released before the handler runs, so a claim is cancelled once even if the handler
    // cancels again.
    if (!std::exchange(claim.released, true) && claim.node) notify(claim.listener->cancelled, touch);
}

void TouchDispatcher::cancelAll() {
    // The map is emptied first, so handlers that begin or cancel touches work on a fresh one.
    for (const auto& [id, finger] : std::exchange(fingers_, {})) {
        for (Claim& claim : finger->claims) cancel(claim, finger->touch);
    }
}

void TouchDispatcher::capture(int id, const Node& owner) {
    if (!fingers_.contains(id)) return;
    const auto finger = fingers_[id];
    for (Claim& claim : finger->claims) {
        const Node* node = claim.node.get();
        if (node && node != &owner && node->isInside(owner)) cancel(claim, finger->touch);
    }
}

Node* TouchDispatcher::swallowerOf(int id) const {
    const auto found = fingers_.find(id);
    return found == fingers_.end() ? nullptr : found->second->swallower.get();
}

void TouchDispatcher::sendKey(Node& scene, Key key) {
    std::vector<Handle<Node>> nodes;
    collect(scene, std::nullopt, nodes);
    bool handled = false;
    for (const Handle<Node>& node : nodes) {
        // A handler that answers true ends the search here and in the nodes below. The handle is
        // tested on each turn because the handler before may have removed the node.
        for (std::size_t i = 0; node && !handled && i < node->listeners_->keys.size(); ++i) {
            engine().guard([&] { handled = node->listeners_->keys[i](key); });
        }
    }
}

void TouchDispatcher::sendKeyRelease(Node& scene, Key key) {
    std::vector<Handle<Node>> nodes;
    collect(scene, std::nullopt, nodes);
    for (const Handle<Node>& node : nodes) {
        for (std::size_t i = 0; node && i < node->listeners_->keyReleases.size(); ++i) {
            engine().guard([&] { node->listeners_->keyReleases[i](key); });
        }
    }
}

void TouchDispatcher::broadcast(Node& scene, std::string_view event) {
    std::vector<Handle<Node>> nodes;
    collect(scene, std::nullopt, nodes);
    for (const Handle<Node>& node : nodes) {
        for (std::size_t i = 0; node && i < node->listeners_->events.size(); ++i) {
            const auto& [name, handler] = node->listeners_->events[i];
            if (name == event) engine().guard(handler);
        }
    }
}

}  // namespace ms
