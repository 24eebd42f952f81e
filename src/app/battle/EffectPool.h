#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"

namespace ms {
class Node;
}

namespace ms::battle {

/// Skeleton effects that play once, each kept when it ends for the next effect of the same file. A crowded
/// battlefield starts hundreds a frame, and making each anew cost more than the hit that showed it.
class EffectPool {
public:
    /// The owner's life bounds the pool's: an effect that ends after the owner has gone is simply removed.
    explicit EffectPool(Node& owner);
    ~EffectPool();
    EffectPool(const EffectPool&) = delete;
    EffectPool& operator=(const EffectPool&) = delete;

    /// Plays the skeleton of `file` once under `parent`; `done` runs as it ends, once it has left the parent.
    /// Throws as making the skeleton does, for a missing one.
    void play(Node& parent, const std::string& file, Vec2 at, int z, std::function<void()> done);

    using Shelf = std::vector<std::unique_ptr<Node>>;

private:
    Node& owner_;
    /// By file. Shelves stay where they are as others are added, so an effect keeps its own.
    std::unordered_map<std::string, Shelf> shelves_;
};

}  // namespace ms::battle
