#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace ms {

/// Hands touches, keys and events to the listeners of a scene, topmost first.
class TouchDispatcher {
public:
    void begin(Node& scene, int id, Vec2 location);
    void move(int id, Vec2 location);
    void end(int id, Vec2 location);
    void cancelAll();
    /// Takes a touch away from the owner's descendants, as when a press turns into a scroll.
    void capture(int id, const Node& owner);
    /// The node that swallowed the beginning of a touch that is still down.
    Node* swallowerOf(int id) const;

    static void sendKey(Node& scene, Key key);
    static void sendKeyRelease(Node& scene, Key key);
    static void broadcast(Node& scene, std::string_view event);

private:
    struct Claim {
        Handle<Node> node;
        TouchListener* listener = nullptr;
        bool released = false;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
        Handle<Node> swallower;
        bool swallowed = false;
    };

    /// Nodes that have listeners, topmost first. With a point, only those that can be touched there.
    static void collect(Node& node, std::optional<Vec2> point, std::vector<Handle<Node>>& found);
    static void offer(Finger& finger, Node& node);
    static void deliver(Finger& finger, TouchPhase phase);
    static void cancel(Claim& claim, const Touch& touch);
    std::shared_ptr<Finger> moved(int id, Vec2 location);

    /// Shared, because a handler may cancel the very touch that is being delivered.
    std::map<int, std::shared_ptr<Finger>> fingers_;
};

}  // namespace ms
