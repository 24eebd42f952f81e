#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Picture.h"
#include "engine/scene/Action.h"

namespace ms {

class Assets;
class Files;

/// An armature as docs/resources.md describes it. All indexes are valid; -1 stands for none.
struct SkeletonData {
    struct Pose {
        Vec2 position;
        double rotation = 0;
        Vec2 scale{1, 1};
        double alpha = 1;
    };
    struct Bone {
        std::string name;
        int parent = -1;
        Pose rest;
    };
    struct Image {
        std::string name;
        /// In the texture, from its lower left corner.
        Rect area;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int image = -1;
        Transform placement;
        Vec2 pivot;
        double alpha = 1;
        bool additive = false;
    };
    struct BoneKey {
        double time = 0;
        Pose pose;
        /// Nothing holds the pose until the next key.
        std::optional<Ease> ease;
    };
    struct SlotKey {
        double time = 0;
        int image = -1;
    };
    struct Event {
        double time = 0;
        std::string name;
    };
    struct Clip {
        std::string name;
        double duration = 0;
        /// One list for each bone and each slot, in order of time.
        std::vector<std::vector<BoneKey>> boneKeys;
        std::vector<std::vector<SlotKey>> slotKeys;
        std::vector<Event> events;
    };

    std::shared_ptr<const Picture> texture;
    std::vector<Image> images;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Clip> clips;

    static SkeletonData load(const Files& files, Assets& assets, const std::string& dir);
    /// As `load`, with the texture's picture from `texture`, asked once the armature is found: without a cache to
    /// touch, any thread may read.
    static SkeletonData read(const Files& files, const std::string& dir,
                             const std::function<std::shared_ptr<const Picture>()>& texture);
};

}  // namespace ms
