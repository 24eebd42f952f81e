/*
 * Keeps a tree in which a parent owns its children, and settles when nodes run, die and get drawn.
 * Linking and unlinking pass the running and dead states down the tree, and removed nodes are
 * handed to the engine. Removal leaves null slots in children_, so walks close them up or sort
 * first. Handlers may change the tree as they run, so walks that call them use a copy and test the
 * state again. Actions, timers and per-frame callbacks become tasks, which are stopped by a flag
 * and enlisted with the scheduler while the node runs.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NodeParts.h"
#include "engine/scene/Scheduler.h"

namespace ms {

// The flag is made for the first handle and shared by later ones. It starts from alive_, so a
// handle taken to a dead node is empty at once.
std::shared_ptr<const bool> detail::lifeOf(const Node& node) {
    if (!node.life_) node.life_ = std::make_shared<bool>(node.alive_);
    return node.life_;
}

void detail::throwEmptyHandle() {
    throw Error("used a node that is gone");
}

Node::Node() = default;

Node::~Node() {
    if (life_) *life_ = false;
    if (scheduleSlot_ >= 0) engine().scheduler().forget(*this);
}

void Node::attach(std::unique_ptr<Node> child) {
    Node& node = *child;
    node.parent_ = this;
    const Node* last = children_.empty() ? nullptr : children_.back().get();
    // Appending keeps the order unless the last child has a higher z: 3 after 0 and 5 needs a
    // sort. If the last slot is a hole, its z is unknown, so the order counts as lost.
    if ((!last && holes_ > 0) || (last && last->z_ > node.z_)) childrenSorted_ = false;
    node.slot_ = children_.size();
    children_.push_back(std::move(child));
    // Death goes first, because enterTree refuses a dead node: a child given to a dead parent
    // never enters.
    if (!alive_) node.killTree();
    if (running_) node.enterTree();
}

void Node::remove() {
    if (!alive_) return;
    if (auto owned = detach()) engine().bury(std::move(owned));
}

void Node::removeChildren() {
    // Works from a copy, since removals empty slots and may close up children_ during the loop.
    const std::vector<Node*> all = children();
    for (auto child = all.rbegin(); child != all.rend(); ++child) (*child)->remove();
}

std::unique_ptr<Node> Node::detach() {
    // Comes before the unlinking, so onExit still sees the parent. That handler may itself detach
    // the node, so parent_ is tested only afterwards.
    exitTree();
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    // slot_ spares a search through the siblings; if it does not match, the node is looked up.
    if (slot_ >= siblings.size() || siblings[slot_].get() != this)
        slot_ =
            static_cast<std::size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
    std::unique_ptr<Node> owned = std::move(siblings[slot_]);
    Node& parent = *parent_;
    parent_ = nullptr;
    // Closes up once more than half the slots are empty: of 10, at the sixth hole. This spreads
    // the cost of renumbering over many removals.
    if (++parent.holes_ * 2 > siblings.size()) parent.compact();
    return owned;
}

void Node::reparent(Node& parent) {
    // isInside counts the node itself, so this also refuses a node as its own parent. Throwing
    // before detach leaves the tree as it was.
    if (parent.isInside(*this)) throw Error("a node cannot become its own descendant");
    if (auto owned = detach()) parent.attach(std::move(owned));
}

// Old handles keep the flag now set to false; dropping it here makes the next handle start a fresh
// one.
void Node::releaseHandles() {
    if (life_) *life_ = false;
    life_.reset();
}

// running_ is set before the children are visited, so a child that a handler attaches meanwhile
// enters through attach. It is tested again because a child's onEnter may take this node out.
void Node::enterTree() {
    if (running_ || !alive_) return;
    running_ = true;
    if (!tasks_.empty()) engine().scheduler().enlist(*this);
    forEachChildNow([this](Node& child) {
        if (running_) child.enterTree();
    });
    if (running_) engine().guard([this] { onEnter(); });
}

void Node::exitTree() {
    if (!running_) return;
    // Cleared before onExit, so a handler that removes or detaches this node does not start the
    // exit again.
    running_ = false;
    engine().guard([this] { onExit(); });
    forEachChildNow([](Node& child) { child.exitTree(); });
}

void Node::killTree() {
    alive_ = false;
    if (life_) *life_ = false;
    for (const auto& task : tasks_) task->stopped = true;
    // The loop below dereferences each child, so the holes must go first.
    compact();
    for (const auto& child : children_) child->killTree();
}

void Node::compact() const {
    if (holes_ == 0) return;
    std::erase(children_, nullptr);
    holes_ = 0;
    renumberChildren();
}

void Node::renumberChildren() const {
    for (std::size_t slot = 0; slot < children_.size(); ++slot) children_[slot]->slot_ = slot;
}

// compact comes first because the sort reads z_ through each pointer. A stable sort keeps children
// of equal z in their present order.
void Node::sortChildren() const {
    compact();
    if (childrenSorted_) return;
    std::ranges::stable_sort(children_, {}, [](const auto& child) { return child->z_; });
    renumberChildren();
    childrenSorted_ = true;
}

std::vector<Node*> Node::children() const {
    sortChildren();
    std::vector<Node*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.push_back(child.get());
    return list;
}

void Node::forEachChildNow(FunctionRef<void(Node&)> visit) const {
    // Over a copy, since handlers may change the children; on the stack for the few that most nodes have, as nodes
    // come and go by the thousand in a crowded frame.
    constexpr std::size_t kOnStack = 8;
    sortChildren();
    std::array<Node*, kOnStack> few{};
    std::vector<Node*> many;
    std::span<Node* const> now;
    if (children_.size() <= kOnStack) {
        std::ranges::transform(children_, few.begin(), &std::unique_ptr<Node>::get);
        now = std::span(few).first(children_.size());
    } else {
        many = children();
        now = many;
    }
    for (Node* child : now) {
        // A child that an earlier visit removed or moved no longer has this parent and is skipped;
        // one added meanwhile is not in the copy.
        if (child->parent_ == this) visit(*child);
    }
}

// Searches depth first, a child's whole subtree before its next sibling, and never tests this
// node. It does not sort, so a pending change of z has no effect on which match comes first.
Node* Node::find(std::string_view name) const {
    compact();
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

void Node::setZ(int z) {
    if (parent_ && z != z_) parent_->childrenSorted_ = false;
    z_ = z;
}

void Node::setOpacity(double opacity) {
    opacity_ = std::clamp(opacity, 0.0, 255.0);
}

void Node::setCascade(bool color, bool opacity) {
    cascadeColor_ = color;
    cascadeOpacity_ = opacity;
}

// The strength becomes the alpha, cut to a whole number: 0.5 gives 127. At alpha 0, visit leaves
// the parent's cast in force.
void Node::setColorCast(Color color, double strength) {
    cast_ = color.withAlpha(static_cast<std::uint8_t>(std::clamp(strength, 0.0, 1.0) * 255));
}

// Replaces the old scale. A 200 by 100 box fitted to 100 by 100 gets min(0.5, 1), so 0.5; empty
// bounds leave the scale alone.
Node& Node::fitted(double width, double height) {
    const Rect box = bounds();
    if (!box.empty()) setScale(std::min(width / box.width, height / box.height));
    return *this;
}

Transform Node::toParent() const {
    Transform transform = Transform::from(position_, rotation_, scale_);
    // Moves the origin from the anchor to the lower left corner. Unrotated at (10, 10), with size
    // 100 by 50, scale 2 and a centred anchor, the corner lands at (-90, -40).
    const Vec2 corner = transform.apply(Vec2{-anchor_.x * size_.width, -anchor_.y * size_.height});
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Transform Node::toScene() const {
    return parent_ ? parent_->toScene() * toParent() : toParent();
}

TaskId Node::addTask(std::unique_ptr<Task> task) {
    Scheduler& scheduler = engine().scheduler();
    const TaskId id = task->id = scheduler.nextId();
    // A task given to a dead node is born stopped. On a live node outside the running scene it
    // waits in tasks_ until enterTree enlists the node.
    task->stopped = !alive_;
    tasks_.push_back(std::move(task));
    if (running_) scheduler.enlist(*this);
    return id;
}

TaskId Node::run(Action action) {
    action->start(*this);
    return addTask(std::make_unique<Task>(Task{.action = std::move(action)}));
}

TaskId Node::after(double seconds, std::function<void()> callback) {
    return run(act::sequence(act::delay(seconds), act::call(std::move(callback))));
}

TaskId Node::every(double seconds, std::function<void()> callback) {
    // One failed call must not end the timer.
    const auto guarded = [callback = std::move(callback)] { engine().guard(callback); };
    return run(act::forever(act::sequence(act::delay(seconds), act::call(guarded))));
}

TaskId Node::onUpdate(std::function<void(double)> callback) {
    return addTask(std::make_unique<Task>(Task{.update = std::move(callback)}));
}

bool Node::isActive(TaskId id) const {
    return std::ranges::any_of(tasks_, [id](const auto& task) { return task->id == id && !task->stopped; });
}

void Node::stop(TaskId id) {
    for (const auto& task : tasks_) {
        if (task->id == id) task->stopped = true;
    }
}

void Node::stopActions() {
    for (const auto& task : tasks_) {
        if (task->action) task->stopped = true;
    }
}

bool Node::hasActions() const {
    return std::ranges::any_of(tasks_, [](const auto& task) { return task->action && !task->stopped; });
}

bool Node::shaking() const {
    return std::ranges::any_of(
        tasks_, [](const auto& task) { return task->action && !task->stopped && task->action->shakes(); });
}

void Node::setPaused(bool paused) {
    // A node resting in the scheduler has its missed steps replayed before a pause holds them.
    if (scheduleSlot_ >= 0 && paused != paused_) engine().scheduler().wake(*this);
    paused_ = paused;
}

// Overwrites the flag of each descendant, so resuming the tree also resumes a node that was paused
// on its own.
void Node::setTreePaused(bool paused) {
    setPaused(paused);
    compact();
    for (const auto& child : children_) child->setTreePaused(paused);
}

NodeListeners& Node::listeners() {
    if (!listeners_) listeners_ = std::make_unique<NodeListeners>();
    return *listeners_;
}

TouchListener& Node::listen(TouchListener listener) {
    return listeners().touch.emplace_back(std::move(listener));
}

TouchListener& Node::swallowTouches() {
    return listen({.began = [this](const Touch& touch) { return hitTest(touch.location); }, .swallow = true});
}

void Node::onKey(std::function<bool(Key)> handler) {
    listeners().keys.push_back(std::move(handler));
}

void Node::onKeyReleased(std::function<void(Key)> handler) {
    listeners().keyReleases.push_back(std::move(handler));
}

void Node::onEvent(std::string name, std::function<void()> handler) {
    listeners().events.emplace_back(std::move(name), std::move(handler));
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    // Zero opacity skips the subtree only if it cascades; otherwise the children may still show.
    if (!visible_ || (opacity_ == 0 && cascadeOpacity_)) return;
    DrawState own = parent.tinted(color_.withAlpha(255)).faded(opacity_ / 255);
    own.transform = parent.transform * toParent();
    own.grey |= grey_;
    own.additive |= additive_;
    if (cast_.a > 0) own.cast = cast_;
    if (childCount() == 0) return draw(renderer, own);

    // With a cascade off, the children get the grandparent's value, while the node itself is still
    // drawn with its own.
    DrawState inherited = own;
    if (!cascadeColor_) inherited.color = parent.color;
    if (!cascadeOpacity_) inherited.opacity = parent.opacity;
    drawTree(renderer, own, inherited);
}

void Node::drawTree(Renderer& renderer, const DrawState& own, const DrawState& inherited) {
    const bool clipped = clips();
    if (clipped) renderer.pushClip(own.transform.apply(bounds()));
    sortChildren();
    std::size_t i = 0;
    // Both loops share i: with children at -1, 0 and 2, the first is drawn, then the node, then
    // the other two.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, inherited);
    draw(renderer, own);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, inherited);
    if (clipped) renderer.popClip();
}

}  // namespace ms
