#pragma once

#include <concepts>
#include <memory>

namespace ms {

class Node;

namespace detail {
std::shared_ptr<const bool> lifeOf(const Node& node);
[[noreturn]] void throwEmptyHandle();
}  // namespace detail

/// A weak reference to a node. It becomes empty the moment the node, or one of its ancestors, is removed;
/// using an empty handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : node_(&node), alive_(detail::lifeOf(node)) {}
    Handle(T* node) : node_(node), alive_(node ? detail::lifeOf(*node) : nullptr) {}

    T* get() const { return alive_ && *alive_ ? node_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* node = get();
        if (!node) detail::throwEmptyHandle();
        return node;
    }

    void reset() { *this = {}; }
    /// Removes the node from its parent, if it is still there.
    void remove() {
        if (T* node = get()) node->remove();
        reset();
    }

private:
    T* node_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace ms
