/*
 * Forwards skeleton loading, caching and removal to the engine's assets, with one deferred load
 * that reads first and stores on the owner's next frame.
 */
#include "extension/Skeleton.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"

namespace ms::Skeleton {

void loadArmatureData(const std::string& dir) {
    engine().assets().skeleton(dir);
    engine().assets().preloadPicture(dir + "/texture.png");
}

void loadArmatureNodeSync(Node& owner, const std::string& dir, std::function<void()> callback) {
    // A future cannot be copied, so the callback shares it by pointer. It stays invalid when the
    // skeleton is already held or the read throws before giving one; the callback then skips the
    // storing and still calls back.
    auto reading = std::make_shared<std::future<ReadSkeleton>>();
    if (!engine().assets().holdsSkeleton(dir)) engine().guard([&] { *reading = engine().assets().readSkeleton(dir); });
    owner.after(0, [reading, callback = std::move(callback)] {
        // Callers count completions, so a skeleton that fails to load is reported and still counted.
        if (reading->valid()) engine().guard([&] { engine().assets().keepSkeleton(reading->get()); });
        callback();
    });
}

std::unique_ptr<ArmatureNode> createArmatureNode(const std::string& dir) {
    return std::make_unique<ArmatureNode>(dir);
}

void addArmatureCache(const std::string& dir) {
    engine().assets().skeleton(dir);
}

void removeArmatureCache(const std::string& dir) {
    engine().assets().dropSkeleton(dir);
}

void removeAllArmatureCache() {
    engine().assets().dropSkeletons();
}

}  // namespace ms::Skeleton
