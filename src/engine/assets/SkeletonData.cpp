/*
 * Builds a skeleton from two XML files in one folder: `skeleton.xml`, which must hold an armature
 * named after the folder, and `texture.xml`, which divides the picture into images. The order of
 * reading matters, because names are turned into indexes by searching the lists filled so far:
 * images, then bones, then slots, then clips. A name that is not found throws, so a skeleton that
 * is returned holds only valid indexes, or -1 where none was given.
 */
#include "engine/assets/SkeletonData.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

using Element = pugi::xml_node;

double number(const Element& element, const char* name, double fallback = 0) {
    return element.attribute(name).as_double(fallback);
}

std::string text(const Element& element, const char* name) {
    return element.attribute(name).as_string();
}

SkeletonData::Pose poseOf(const Element& element) {
    return {{number(element, "x"), number(element, "y")},
            number(element, "rotation"),
            {number(element, "scaleX", 1), number(element, "scaleY", 1)},
            number(element, "alpha", 1)};
}

// A missing or unknown name gives linear; only "hold" gives nothing, which keeps the pose still
// until the next key.
std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "hold") return std::nullopt;
    if (name == "smooth") return Ease::inOut;
    if (name == "in") return Ease::in;
    return name == "out" ? Ease::out : Ease::linear;
}

// Appends to a skeleton owned by the caller and keeps only references, so both the skeleton and
// `dir` must outlive it. The texture must be set before `readAtlas`, and `readAtlas` must run
// before `readArmature`.
class SkeletonReader {
public:
    SkeletonReader(SkeletonData& data, const std::string& dir) : data_(data), dir_(dir) {}

    void readAtlas(const Element& atlas) {
        for (const Element image : atlas.children("image")) {
            const double height = number(image, "height");
            // The atlas measures y down from the top, while `Rect` measures up from the bottom. In
            // a texture 100 high, an image at y 10 with height 30 starts at 100 - 10 - 30 = 60.
            const double bottom = data_.texture->size.height - number(image, "y") - height;
            data_.images.push_back({text(image, "name"), {number(image, "x"), bottom, number(image, "width"), height}});
        }
    }

    void readArmature(const Element& armature) {
        for (const Element bone : armature.children("bone")) {
            // The parent is looked up before this bone is added, so it must come earlier in the
            // file. A parent's index is therefore always smaller than its child's.
            data_.bones.push_back({text(bone, "name"), optionalIndex(data_.bones, text(bone, "parent")), poseOf(bone)});
        }
        for (const Element slot : armature.children("slot")) readSlot(slot);
        for (const Element animation : armature.children("animation")) readClip(animation);
    }

private:
    template <class List>
    int indexOf(const List& list, const std::string& name) const {
        // Where names repeat, the first entry wins.
        const auto found = std::ranges::find(list, name, &List::value_type::name);
        if (found == list.end()) throw Error("damaged skeleton {}: nothing is named \"{}\"", dir_, name);
        return static_cast<int>(found - list.begin());
    }

    template <class List>
    int optionalIndex(const List& list, const std::string& name) const {
        // A missing attribute reads as empty text and so gives -1, while a name that is given must
        // exist.
        return name.empty() ? -1 : indexOf(list, name);
    }

    void readSlot(const Element& slot) {
        const SkeletonData::Pose pose = poseOf(slot);
        data_.slots.push_back({.name = text(slot, "name"),
                               .bone = indexOf(data_.bones, text(slot, "bone")),
                               .image = optionalIndex(data_.images, text(slot, "image")),
                               .placement = Transform::from(pose.position, pose.rotation, pose.scale),
                               .pivot = {number(slot, "pivotX", 0.5), number(slot, "pivotY", 0.5)},
                               .alpha = pose.alpha,
                               .additive = text(slot, "blend") == "add"});
    }

    void readClip(const Element& animation) {
        SkeletonData::Clip clip{text(animation, "name"), number(animation, "duration")};
        // Written as a negation so that NaN is refused along with zero, negative and missing
        // durations.
        if (!(clip.duration > 0)) throw Error("damaged skeleton {}: \"{}\" has no duration", dir_, clip.name);
        // Sized up front so that bones and slots without a track still have an empty list at their
        // index.
        clip.boneKeys.resize(data_.bones.size());
        clip.slotKeys.resize(data_.slots.size());
        for (const Element track : animation.children("track")) readTrack(track, clip);
        for (const Element event : animation.children("event")) {
            clip.events.push_back({number(event, "t"), text(event, "name")});
        }
        data_.clips.push_back(std::move(clip));
    }

    void readTrack(const Element& track, SkeletonData::Clip& clip) const {
        // A track with a `slot` attribute switches images; any other must name a bone and carries
        // poses.
        if (track.attribute("slot")) {
            auto& keys = clip.slotKeys[indexOf(data_.slots, text(track, "slot"))];
            for (const Element key : track.children("key")) {
                keys.push_back({number(key, "t"), optionalIndex(data_.images, text(key, "image"))});
            }
            // Keys may stand in any order in the file; those with equal times keep their file
            // order.
            std::ranges::stable_sort(keys, {}, &SkeletonData::SlotKey::time);
            return;
        }
        auto& keys = clip.boneKeys[indexOf(data_.bones, text(track, "bone"))];
        for (const Element key : track.children("key")) {
            keys.push_back({number(key, "t"), poseOf(key), easeNamed(text(key, "ease"))});
        }
        std::ranges::stable_sort(keys, {}, &SkeletonData::BoneKey::time);
    }

    SkeletonData& data_;
    const std::string& dir_;
};

bool parse(const Files& files, const std::string& path, pugi::xml_document& document) {
    const auto bytes = files.read(path);
    return bytes && document.load_buffer(bytes->data(), bytes->size());
}

}  // namespace

SkeletonData SkeletonData::load(const Files& files, Assets& assets, const std::string& dir) {
    // The picture is requested through a callback, so a folder without a usable armature throws
    // before `assets` is asked for it.
    return read(files, dir, [&] { return assets.picture(dir + "/texture.png"); });
}

SkeletonData SkeletonData::read(const Files& files, const std::string& dir,
                                const std::function<std::shared_ptr<const Picture>()>& texture) {
    pugi::xml_document skeleton;
    pugi::xml_document atlas;
    const bool parsed = parse(files, dir + "/skeleton.xml", skeleton) && parse(files, dir + "/texture.xml", atlas);
    // For "res/hero" this is "hero". Without a slash `rfind` gives `npos`, which wraps to 0 when 1
    // is added, so the whole text is used.
    const std::string name = dir.substr(dir.rfind('/') + 1);
    // The elements are handles into the two documents, which must live until reading ends. A
    // failed parse is harmless here, since pugixml lookups on a missing node give another empty
    // node.
    const Element armature = skeleton.child("skeleton").find_child_by_attribute("armature", "name", name.c_str());
    if (!parsed || !armature) throw Error("unknow Armature: {}", dir);

    SkeletonData data{texture()};
    SkeletonReader reader(data, dir);
    reader.readAtlas(atlas.child("atlas"));
    reader.readArmature(armature);
    return data;
}

}  // namespace ms
