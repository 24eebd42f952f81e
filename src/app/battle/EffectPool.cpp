#include "app/battle/EffectPool.h"

#include <utility>
#include "app/common/Helper.h"

#include "engine/nodes/ArmatureNode.h"

namespace ms::battle {

namespace {

/// An effect that goes back to its shelf when it ends, ready to play again.
class PooledEffect final : public ArmatureNode {
public:
    PooledEffect(const std::string& file, Node& pool, EffectPool::Shelf& shelf)
        : ArmatureNode(Helper::skeletonDir(file)), pool_(pool), shelf_(shelf) {
        // Set once: a handler that captures no more than `this` costs nothing to keep.
        onComplete([this] { finish(); });
    }

    void begin(std::function<void()> done) {
        done_ = std::move(done);
        playFirst(1);
    }

private:
    void finish() {
        auto done = std::exchange(done_, nullptr);
        if (!pool_) {
            remove();
        } else if (auto owned = detach()) {
            shelf_.push_back(std::move(owned));
        }
        if (done) done();
    }

    Handle<Node> pool_;
    EffectPool::Shelf& shelf_;
    std::function<void()> done_;
};

}  // namespace

EffectPool::EffectPool(Node& owner) : owner_(owner) {}

EffectPool::~EffectPool() = default;

void EffectPool::play(Node& parent, const std::string& file, Vec2 at, int z, std::function<void()> done) {
    Shelf& shelf = shelves_[file];
    std::unique_ptr<Node> effect;
    if (shelf.empty()) {
        effect = std::make_unique<PooledEffect>(file, owner_, shelf);
    } else {
        effect = std::move(shelf.back());
        shelf.pop_back();
    }
    auto& played = static_cast<PooledEffect&>(parent.adopt(std::move(effect)));
    played.setPosition(at);
    played.setZ(z);
    played.begin(std::move(done));
}

}  // namespace ms::battle
