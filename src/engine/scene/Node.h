#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/FunctionRef.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Touch.h"

namespace ms {

class Renderer;
struct DrawState;
struct NodeListeners;
struct Task;

/// The design area. The window shows all of it, with borders where its shape differs.
namespace screen {
constexpr double width = 1280;
constexpr double height = 720;
constexpr double cx = width / 2;
constexpr double cy = height / 2;
constexpr Size size{width, height};
constexpr Vec2 center{cx, cy};
constexpr Rect bounds{0, 0, width, height};
}  // namespace screen

namespace anchor {
constexpr Vec2 bottomLeft{0, 0}, bottom{0.5, 0}, bottomRight{1, 0};
constexpr Vec2 left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
constexpr Vec2 topLeft{0, 1}, top{0.5, 1}, topRight{1, 1};
}  // namespace anchor

/// Names one running action, timer or per-frame callback of a node. The default names none.
enum class TaskId : std::uint64_t {};

/// An element of the scene graph.
///
/// Its anchor, a share of its size, stands at its position in the parent; its children count from its lower left
/// corner. It owns its children, actions, timers and listeners. These run only while it is in the running scene and
/// die with it, so their callbacks may capture `this`. Hold any other node by a `Handle`.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Tree

    /// Makes a child and returns it.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& node = *child;
        attach(std::move(child));
        return node;
    }
    /// Takes effect at once; the object itself lasts until the frame ends, so a handler may remove its own node.
    void remove();
    void removeChildren();
    /// Takes the node out of the tree alive, its actions waiting until it is adopted again.
    std::unique_ptr<Node> detach();
    /// Moves to another parent, keeping its actions and its own coordinates.
    void reparent(Node& parent);
    /// Empties every handle to the node as if it had gone, while it stays alive: for a detached node that is kept to
    /// be used again as a new one, which must not be mistaken for the old by those who held it.
    void releaseHandles();

    Node* parent() const { return parent_; }
    /// A copy in drawing order, safe to walk while the tree changes.
    std::vector<Node*> children() const;
    std::size_t childCount() const {
        compact();
        return children_.size();
    }
    /// The first descendant of that name.
    Node* find(std::string_view name) const;
    /// True for the node itself too.
    bool isInside(const Node& ancestor) const;
    bool alive() const { return alive_; }
    /// In the running scene.
    bool running() const { return running_; }

    // Place and look

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Vec2 position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(double x) { position_.x = x; }
    void setY(double y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    double width() const { return size_.width; }
    double height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }
    /// The middle of the node, as a position for a child.
    Vec2 center() const { return size_.center(); }
    Vec2 scale() const { return scale_; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    /// A negative factor mirrors.
    void setScale(Vec2 scale) { scale_ = scale; }
    /// Clockwise degrees.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    /// Higher is drawn later, equal in the order of adding; a child below 0 is drawn behind its parent.
    int z() const { return z_; }
    void setZ(int z);
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Multiplies the colours of the node and its children; the alpha is not used.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// From 0 to 255.
    double opacity() const { return opacity_; }
    void setOpacity(double opacity);
    /// Whether children take on this node's colour and opacity, as they do by default.
    void setCascade(bool color, bool opacity);
    /// These three reach the children too.
    void setGrey(bool grey) { grey_ = grey; }
    void setColorCast(Color color, double strength);
    void setAdditive(bool additive) { additive_ = additive; }

    // The same setters, for chaining

    Node& at(double x, double y) { return setPosition({x, y}), *this; }
    Node& at(Vec2 position) { return setPosition(position), *this; }
    Node& anchored(Vec2 anchor) { return setAnchor(anchor), *this; }
    Node& sized(double width, double height) { return setSize({width, height}), *this; }
    Node& scaled(double scale) { return setScale(scale), *this; }
    Node& scaled(double x, double y) { return setScale(Vec2{x, y}), *this; }
    Node& rotated(double degrees) { return setRotation(degrees), *this; }
    Node& atZ(int z) { return setZ(z), *this; }
    Node& named(std::string name) { return setName(std::move(name)), *this; }
    Node& tinted(Color color) { return setColor(color), *this; }
    Node& faded(double opacity) { return setOpacity(opacity), *this; }
    Node& shown(bool visible) { return setVisible(visible), *this; }
    /// Scales evenly to just fit a box.
    Node& fitted(double width, double height);

    // Coordinates

    Transform toParent() const;
    Transform toScene() const;
    Vec2 node2scene(Vec2 point) const { return toScene().apply(point); }
    Vec2 scene2node(Vec2 point) const { return toScene().inverse().apply(point); }
    /// What can be hit, in the node's own space.
    virtual Rect bounds() const { return {0, 0, size_.width, size_.height}; }
    Rect boundsInParent() const { return toParent().apply(bounds()); }
    Rect boundsInScene() const { return toScene().apply(bounds()); }
    bool hitTest(Vec2 scenePoint) const { return bounds().contains(scene2node(scenePoint)); }
    /// Whether children are drawn and touched only within `bounds`.
    virtual bool clips() const { return false; }
    /// The words that the node shows, for tools that read the screen.
    virtual std::string shownText() const { return {}; }

    // Time

    TaskId run(Action action);
    /// Timers are actions, and pause and stop with them.
    TaskId after(double seconds, std::function<void()> callback);
    TaskId every(double seconds, std::function<void()> callback);
    /// Called each frame with the step's length. Not an action: `stopActions` and `pauseAllActions` leave it on.
    TaskId onUpdate(std::function<void(double dt)> callback);
    bool isActive(TaskId id) const;
    void stop(TaskId id);
    void stopActions();
    bool hasActions() const;
    /// A shake of `act::shake` runs on the node.
    bool shaking() const;
    /// Holds the node's own actions, timers, per-frame callbacks and animation.
    void setPaused(bool paused);
    /// The same for the node and all below it.
    void setTreePaused(bool paused);
    bool paused() const { return paused_; }

    // Input

    /// The returned listener may be changed for as long as the node lives.
    TouchListener& listen(TouchListener listener);
    /// Claims and swallows touches that begin within `bounds`.
    TouchListener& swallowTouches();
    /// Keys go to the topmost listener that answers true.
    void onKey(std::function<bool(Key)> handler);
    /// Every such listener hears a key when it is let go.
    void onKeyReleased(std::function<void(Key)> handler);
    /// Hears `Engine::broadcast`.
    void onEvent(std::string name, std::function<void()> handler);

    /// Draws the node and its children under the parent's state.
    void visit(Renderer& renderer, const DrawState& parent);

protected:
    /// Joined the running scene; called after the children's.
    virtual void onEnter() {}
    /// Is leaving the running scene; handles still hold.
    virtual void onExit() {}
    virtual void draw(Renderer&, const DrawState&) {}
    /// Draws the node among its children. Nodes that clip wrap this.
    virtual void drawTree(Renderer& renderer, const DrawState& own, const DrawState& inherited);

private:
    friend class Engine;
    friend class Scheduler;
    friend class TouchDispatcher;
    friend std::shared_ptr<const bool> detail::lifeOf(const Node&);

    void attach(std::unique_ptr<Node> child);
    void enterTree();
    void exitTree();
    void killTree();
    void sortChildren() const;
    void compact() const;
    void renumberChildren() const;
    /// Calls `visit` on each child there is now, in drawing order, passing over those that leave meanwhile.
    void forEachChildNow(FunctionRef<void(Node&)> visit) const;
    TaskId addTask(std::unique_ptr<Task> task);
    NodeListeners& listeners();

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    double rotation_ = 0;
    double opacity_ = 255;
    Color color_;
    Color cast_{0, 0, 0, 0};
    int z_ = 0;
    /// The node's place in the scheduler's list, or -1.
    int scheduleSlot_ = -1;
    bool visible_ = true;
    bool alive_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool cascadeColor_ = true;
    bool cascadeOpacity_ = true;
    bool grey_ = false;
    bool additive_ = false;
    mutable bool childrenSorted_ = true;
    Node* parent_ = nullptr;
    std::string name_;
    /// Removal leaves an empty slot, closed up in one pass before the children are next walked: a node with thousands
    /// of short-lived children would otherwise shift them all for each one that goes.
    mutable std::vector<std::unique_ptr<Node>> children_;
    mutable std::size_t holes_ = 0;
    /// Where this node stands among its parent's children, kept up by attaching, closing up and sorting.
    mutable std::size_t slot_ = 0;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::unique_ptr<NodeListeners> listeners_;
    mutable std::shared_ptr<bool> life_;
};

/// Derive from `NodeOf<MyWidget>` (or `NodeOf<MyWidget, Base>`) and the chaining setters keep your type:
/// `icon_ = add<MyWidget>().at(10, 20).named("icon");`
template <class Self, class Base = Node>
class NodeOf : public Base {
public:
    using Base::Base;

    Self& at(double x, double y) { return self(Node::at(x, y)); }
    Self& at(Vec2 position) { return self(Node::at(position)); }
    Self& anchored(Vec2 anchor) { return self(Node::anchored(anchor)); }
    Self& sized(double width, double height) { return self(Node::sized(width, height)); }
    Self& scaled(double scale) { return self(Node::scaled(scale)); }
    Self& scaled(double x, double y) { return self(Node::scaled(x, y)); }
    Self& rotated(double degrees) { return self(Node::rotated(degrees)); }
    Self& atZ(int z) { return self(Node::atZ(z)); }
    Self& named(std::string name) { return self(Node::named(std::move(name))); }
    Self& tinted(Color color) { return self(Node::tinted(color)); }
    Self& faded(double opacity) { return self(Node::faded(opacity)); }
    Self& shown(bool visible) { return self(Node::shown(visible)); }
    Self& fitted(double width, double height) { return self(Node::fitted(width, height)); }

private:
    static Self& self(Node& node) { return static_cast<Self&>(node); }
};

}  // namespace ms
