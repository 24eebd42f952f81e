#pragma once

#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"

namespace ms {

namespace db {
struct BackgroundLayer;
}

/// Resource paths as nodes, and the backgrounds that screens share.
namespace Helper {

enum class ResKind { none, sprite, skeleton, particles };

/// By the extension: ".png" and ".jpg", ".xml" or none, ".plist".
ResKind kindOf(std::string_view path);
/// The folder that a skeleton's path names.
std::string skeletonDir(std::string_view path);

struct ResOptions {
    /// Leaves a skeleton still, where it would loop its first animation.
    bool noPlay = false;
    /// Makes the node for a path of no known kind; without it that is an empty node.
    std::function<std::unique_ptr<Node>()> factory;
};

std::unique_ptr<Node> createRes(const std::string& path, const ResOptions& options = {});
/// Plays a skeleton or a particle set once at a place, and then removes it.
Node& playOnce(Node& parent, const std::string& path, Vec2 position, int z = 0);
/// Removes the skeleton at its first frame event, then runs `then`. The engine reports START before the first frame
/// is posed, so taking "its first event" as any event would remove the animation unseen; the first frame event is the
/// first that comes with a picture.
ArmatureNode& removeAtFirstFrameEvent(ArmatureNode& node, std::function<void()> then = {});
/// Loads what `createRes` will need.
void preloadRes(const std::string& path);

/// Adds the city, whose buildings are `ui::MyButton`s to be found by name. The shade swallows every touch.
Node& createBg(Node& parent, bool noShade = false);
/// Adds the blurred backdrop of the menus.
Node& createBlearBg(Node& parent);
/// Both backgrounds are kept between scenes, shown by one at a time, until this is called.
void clearBg();
/// Empties, in this order, what a loading screen empties before it loads and what the game empties as it quits: the
/// backgrounds, skeletons, sounds, particles and the pictures nothing holds.
void clearCaches();

/// The endlessly scrolling layers of a battle's background; starts its music.
std::unique_ptr<Node> createStage(const std::vector<db::BackgroundLayer>& layers, std::unique_ptr<Node> node = nullptr);
/// A label centred on x, with its lower edge at y.
std::unique_ptr<Label> createLabel(std::string text, TextStyle style, Vec2 position = {});

}  // namespace Helper
}  // namespace ms
