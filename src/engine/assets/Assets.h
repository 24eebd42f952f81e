#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Picture.h"

namespace ms {

class Files;
class Fonts;
class Renderer;
struct ParticleData;
struct SkeletonData;

/// A skeleton read, and its texture decoded, away from the main thread; `Assets::keepSkeleton` takes it in.
struct ReadSkeleton {
    std::string dir;
    std::shared_ptr<const SkeletonData> data;
    /// Decoded only when there is a window to take it.
    std::optional<Bitmap> texture;
};

/// The caches of pictures, skeletons, particle sets and fonts. Nodes share ownership of what they show, so
/// emptying a cache never harms a live node.
class Assets {
public:
    explicit Assets(const Files& files);
    ~Assets();

    /// A missing picture is reported to the error trap and comes back empty.
    std::shared_ptr<const Picture> picture(const std::string& path);
    /// Also true for a readable picture that the index does not list, such as a download.
    bool hasPicture(const std::string& path);
    /// Has the pixels decoded now, when there is a window.
    void preloadPicture(const std::string& path);

    /// Throws when the folder holds no sound armature of its own name.
    std::shared_ptr<const SkeletonData> skeleton(const std::string& dir);
    bool hasSkeleton(const std::string& dir) const;
    bool holdsSkeleton(const std::string& dir) const { return skeletons_.contains(dir); }
    /// Reads the skeleton on a worker thread; what it throws comes out of the future.
    std::future<ReadSkeleton> readSkeleton(const std::string& dir);
    /// On the main thread: caches the skeleton, unless one came first, and has its texture on the GPU.
    void keepSkeleton(ReadSkeleton read);
    void dropSkeleton(const std::string& dir) { skeletons_.erase(dir); }
    void dropSkeletons() { skeletons_.clear(); }

    /// Throws when the file is missing or damaged.
    std::shared_ptr<const ParticleData> particles(const std::string& path);
    void dropParticles() { particles_.clear(); }

    /// Empties every cache and frees the textures.
    void purge();
    /// Forgets the pictures that no node shows any more; what is still shown stays cached.
    void dropUnusedPictures();
    /// As `purge`, and reads the index again: for when the files or the search paths have changed.
    void reload();

    /// How much each cache holds, to see whether something grows without end.
    struct Held {
        std::size_t pictures = 0;
        std::size_t skeletons = 0;
        std::size_t particles = 0;
        bool operator==(const Held&) const = default;
    };
    Held held() const { return {pictures_.size(), skeletons_.size(), particles_.size()}; }

    /// What the texture cache holds: pictures known, and the textures on the GPU with their bytes (none without a
    /// window).
    struct TextureCache {
        std::size_t pictures = 0;
        std::size_t textures = 0;
        std::size_t bytes = 0;
    };
    TextureCache textureCache() const;

    Fonts& fonts() { return *fonts_; }
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }

private:
    void readIndexes();
    std::shared_ptr<const Picture> findPicture(const std::string& path);

    const Files& files_;
    std::unique_ptr<Fonts> fonts_;
    Renderer* renderer_ = nullptr;
    std::optional<std::map<std::string, Picture>> index_;
    std::map<std::string, std::shared_ptr<const Picture>> pictures_;
    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
    std::map<std::string, std::shared_ptr<const ParticleData>> particles_;
};

}  // namespace ms
