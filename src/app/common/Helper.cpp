/*
 * Turns resource paths into nodes: `kindOf` sorts a path by its last component, and creating,
 * playing and preloading all branch on that answer. `createStage` builds a battle background on
 * top of this, making its pieces through `createRes`, so a layer may be a picture, a skeleton or a
 * particle set.
 */
#include "app/common/Helper.h"

#include "app/db/StageScript.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Sprite.h"
#include "extension/AudioEngine.h"
#include "extension/Skeleton.h"

namespace ms::Helper {
namespace {

void addPiece(Node& parent, const db::BackgroundLayer& layer, double shift, int z) {
    parent.adopt(createRes(layer.fn)).anchored(anchor::bottomLeft).at(layer.position + Vec2{shift, 0}).atZ(z);
}

void addStrip(Node& parent, const db::BackgroundLayer& layer) {
    // The sign of `dt` gives the direction and its size the time to cross one screen width. When
    // positive, the strip moves left and the copy waits on the right; when negative, both are
    // mirrored.
    const double period = layer.dt > 0 ? screen::width : -screen::width;
    Node& strip = parent.add<Node>().atZ(layer.z);
    // The copy a screen behind fills what the first leaves, so the jump back is not seen.
    for (const double shift : {0.0, period}) addPiece(strip, layer, shift, 0);
    strip.run(act::forever(act::sequence(act::moveBy(std::abs(layer.dt), {-period, 0}), act::place({}))));
}

}  // namespace

ResKind kindOf(std::string_view path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name. A path ending in a slash has an empty name and is of no kind. Dots in folder names do
    // not count: "a.b/hero" is a skeleton.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (name.empty()) return ResKind::none;
    if (name.ends_with(".xml") || name.find('.') == name.npos) return ResKind::skeleton;
    if (name.ends_with(".png") || name.ends_with(".jpg")) return ResKind::sprite;
    return name.ends_with(".plist") ? ResKind::particles : ResKind::none;
}

std::string skeletonDir(std::string_view path) {
    // "a/hero.xml" and "a/hero" both give "a/hero", so either spelling loads the same skeleton.
    constexpr std::string_view kExtension = ".xml";
    if (path.ends_with(kExtension)) path.remove_suffix(kExtension.size());
    return std::string(path);
}

std::unique_ptr<Node> createRes(const std::string& path, const ResOptions& options) {
    switch (kindOf(path)) {
        case ResKind::sprite: return std::make_unique<Sprite>(path);
        case ResKind::particles: return std::make_unique<Particles>(path);
        case ResKind::skeleton: {
            auto armature = Skeleton::createArmatureNode(skeletonDir(path));
            if (!options.noPlay) armature->playFirst(ArmatureNode::kEndless);
            return armature;
        }
        case ResKind::none: break;
    }
    // Reached only for a path of no known kind; the factory is not a fallback for a file that
    // fails to load.
    return options.factory ? options.factory() : std::make_unique<Node>();
}

Node& playOnce(Node& parent, const std::string& path, Vec2 position, int z) {
    // Whatever is not a particle set is played as a skeleton, pictures included, so pass only
    // those two kinds. The node removes itself at the end: do not keep the returned reference
    // beyond that.
    if (kindOf(path) == ResKind::particles) return parent.add<Particles>(path).removeWhenFinished().at(position).atZ(z);
    return parent.add<ArmatureNode>(skeletonDir(path)).playFirst().removeOnComplete().at(position).atZ(z);
}

ArmatureNode& removeAtFirstFrameEvent(ArmatureNode& node, std::function<void()> then) {
    node.onAnimationEvent([&node, then = std::move(then), done = false](const AnimationEvent& event) mutable {
        // `done` holds the removal and `then` to one run, even if further frame events arrive.
        if (done || event.type != AnimationEvent::Type::ANIMATION_FRAME_EVENT) return;
        done = true;
        node.remove();
        if (then) then();
    });
    return node;
}

// Sorts and trims the path with the same functions as `createRes`, so both ask for the same
// resource.
void preloadRes(const std::string& path) {
    switch (kindOf(path)) {
        case ResKind::sprite: return engine().assets().preloadPicture(path);
        case ResKind::skeleton: return Skeleton::loadArmatureData(skeletonDir(path));
        case ResKind::particles: engine().assets().particles(path); return;
        case ResKind::none: return;
    }
}

std::unique_ptr<Node> createStage(const std::vector<db::BackgroundLayer>& layers, std::unique_ptr<Node> node) {
    if (!node) node = std::make_unique<Node>();
    for (const db::BackgroundLayer& layer : layers) {
        // The order of the tests matters: a layer with a `dt` scrolls and its `bgm` is not played,
        // while a still layer with a `bgm` only starts the music and draws nothing.
        if (layer.dt != 0) {
            addStrip(*node, layer);
        } else if (!layer.bgm.empty()) {
            AudioEngine::playMusic(layer.bgm, true);
        } else {
            addPiece(*node, layer, 0, layer.z);
        }
    }
    return node;
}

std::unique_ptr<Label> createLabel(std::string text, TextStyle style, Vec2 position) {
    auto label = std::make_unique<Label>(std::move(text), std::move(style));
    label->anchored(anchor::bottom).at(position);
    return label;
}

}  // namespace ms::Helper
