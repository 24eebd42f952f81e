#pragma once

#include "engine/nodes/ArmatureNode.h"

/// Loading skeletons ahead of their use. A folder holds one armature, named like its last component.
namespace ms::Skeleton {

/// Keeps the parsed armature, which every node of it shares, and has its texture decoded. Throws when there is none.
void loadArmatureData(const std::string& dir);
/// Reads the skeleton and decodes its texture on a worker, and takes it into the cache and calls back on the next
/// frame, unless the owner has gone. The next frame, and not whenever the worker is done, so that a battle goes the
/// same way on any machine; the worker has had the frame's time by then, and only what is left of it is waited for.
void loadArmatureNodeSync(Node& owner, const std::string& dir, std::function<void()> callback);
std::unique_ptr<ArmatureNode> createArmatureNode(const std::string& dir);
/// Keeps the parsed armature ready for the nodes to come, until it is removed.
void addArmatureCache(const std::string& dir);
void removeArmatureCache(const std::string& dir);
void removeAllArmatureCache();

}  // namespace ms::Skeleton
