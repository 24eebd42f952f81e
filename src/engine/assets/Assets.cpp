/*
 * Looks up pictures, skeletons and particle sets by path and keeps them in maps, so that later
 * requests share one object. A picture's size comes from the index files when they list it, and
 * otherwise from decoding the file. A skeleton can also be read on a worker thread: `readSkeleton`
 * does the picture lookup on the calling thread, and `keepSkeleton` later puts the result in the
 * cache, since the maps have no lock. The renderer is optional, and without one no pixels are
 * preloaded.
 */
#include "engine/assets/Assets.h"

#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/Engine.h"
#include "engine/assets/Fonts.h"
#include "engine/assets/ParticleData.h"
#include "engine/assets/SkeletonData.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace ms {
namespace {

// Without insets of its own a picture is cut into even thirds: 90 by 60 gives left 30, top 20,
// right 30 and bottom 20.
Picture pictureOfSize(const std::string& path, Size size) {
    return {path, "", size, {size.width / 3, size.height / 3, size.width / 3, size.height / 3}};
}

Picture indexedPicture(const std::string& path, const nlohmann::json& entry) {
    Picture picture = pictureOfSize(path, {entry.at("size").at(0), entry.at("size").at(1)});
    if (const auto insets = entry.find("insets"); insets != entry.end()) {
        picture.insets = {insets->at(0), insets->at(1), insets->at(2), insets->at(3)};
    }
    return picture;
}

}  // namespace

Assets::Assets(const Files& files) : files_(files), fonts_(std::make_unique<Fonts>(files)) {}

// Defined here because `Fonts` is an incomplete type in the header.
Assets::~Assets() = default;

void Assets::readIndexes() {
    // Set before anything is read, so that even with no index file `findPicture` does not come
    // back here on every miss.
    index_.emplace();
    for (const Path& folder : files_.searchPaths()) {
        const auto text = readFile(folder / "index.json");
        if (!text) continue;
        try {
            const auto index = nlohmann::json::parse(*text);
            for (const auto& [path, entry] : index.at("pictures").items()) {
                // The first search path to list a picture wins, as `try_emplace` keeps the entry
                // already there. Entries taken in before a faulty one stay, and the next folder is
                // still read.
                index_->try_emplace(path, indexedPicture(path, entry));
            }
        } catch (const nlohmann::json::exception& error) {
            engine().reportError(fmt::format("damaged index in {}: {}", folder.string(), error.what()));
        }
    }
}

std::shared_ptr<const Picture> Assets::findPicture(const std::string& path) {
    if (const auto cached = pictures_.find(path); cached != pictures_.end()) return cached->second;
    if (!index_) readIndexes();
    // Being listed is not enough: a picture whose file is absent counts as not found.
    const auto file = files_.find(path);
    if (!file) return nullptr;

    Picture picture;
    if (const auto listed = index_->find(path); listed != index_->end()) {
        picture = listed->second;
    } else if (const auto bitmap = Bitmap::load(*file)) {
        // Decoded for its size alone; the pixels are dropped again.
        picture = pictureOfSize(path, {1.0 * bitmap->width, 1.0 * bitmap->height});
    } else {
        return nullptr;
    }
    picture.file = *file;
    return pictures_[path] = std::make_shared<const Picture>(std::move(picture));
}

std::shared_ptr<const Picture> Assets::picture(const std::string& path) {
    if (auto found = findPicture(path)) return found;
    noteTrace();
    engine().reportError((files_.find(path) ? "damaged picture: " : "missing picture: ") + path);
    // The empty picture is cached too, so a bad path is reported once until the cache lets go of
    // it.
    return pictures_[path] = std::make_shared<const Picture>(Picture{path});
}

bool Assets::hasPicture(const std::string& path) {
    const auto found = findPicture(path);
    // `picture` may have cached an empty entry for this path, which its empty file name gives
    // away.
    return found && !found->file.empty();
}

void Assets::preloadPicture(const std::string& path) {
    const auto loaded = picture(path);
    if (renderer_) renderer_->preload(*loaded);
}

std::shared_ptr<const SkeletonData> Assets::skeleton(const std::string& dir) {
    auto& data = skeletons_[dir];
    if (!data) data = std::make_shared<const SkeletonData>(SkeletonData::load(files_, *this, dir));
    return data;
}

std::future<ReadSkeleton> Assets::readSkeleton(const std::string& dir) {
    // The picture is looked up here, where the caches live, and only for a skeleton that is there, as `skeleton`
    // does; the worker has its own copy of the search paths.
    std::shared_ptr<const Picture> texture = hasSkeleton(dir) ? picture(dir + "/texture.png") : nullptr;
    const bool decode = renderer_ != nullptr;
    // The future's destructor waits for the worker, so dropping it early blocks the caller.
    return std::async(std::launch::async, [files = files_, texture = std::move(texture), dir, decode] {
        ReadSkeleton read{
            dir, std::make_shared<const SkeletonData>(SkeletonData::read(files, dir, [&] { return texture; }))};
        if (decode && !texture->file.empty()) read.texture = Bitmap::load(texture->file);
        return read;
    });
}

void Assets::keepSkeleton(ReadSkeleton read) {
    // An earlier entry is left alone, so the decoded texture goes to the picture of whichever
    // skeleton was kept.
    const auto& kept = skeletons_.try_emplace(read.dir, std::move(read.data)).first->second;
    if (renderer_ && read.texture && kept->texture) renderer_->preload(*kept->texture, *read.texture);
}

bool Assets::hasSkeleton(const std::string& dir) const {
    return files_.find(dir + "/skeleton.xml").has_value();
}

std::shared_ptr<const ParticleData> Assets::particles(const std::string& path) {
    auto& data = particles_[path];
    if (!data) data = std::make_shared<const ParticleData>(ParticleData::load(files_, *this, path));
    return data;
}

Assets::TextureCache Assets::textureCache() const {
    TextureCache cache{.pictures = pictures_.size()};
    if (renderer_) std::tie(cache.textures, cache.bytes) = renderer_->textureUse();
    return cache;
}

void Assets::purge() {
    pictures_.clear();
    skeletons_.clear();
    particles_.clear();
    if (renderer_) renderer_->purge();
}

void Assets::dropUnusedPictures() {
    // A count of 1 is the cache's own reference. Cached skeletons and particle sets hold their
    // textures as well, so those must be dropped first for their pictures to go.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Assets::reload() {
    // `purge` leaves the index alone; emptied here, it is read again at the next picture that is
    // not cached.
    index_.reset();
    purge();
}

}  // namespace ms
