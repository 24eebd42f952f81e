#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

namespace ms {

/// Every node of that type in the tree below `root`, `root` included, hidden ones too.
template <class T>
std::vector<const T*> allUnder(const Node& root) {
    std::vector<const T*> found;
    std::vector<const Node*> open{&root};
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        if (const auto* hit = dynamic_cast<const T*>(node)) found.push_back(hit);
        for (const Node* child : node->children()) open.push_back(child);
    }
    return found;
}

/// The paths of the pictures in the tree below `root`; with a name, only those of the sprites so named.
inline std::vector<std::string> picturesOf(const Node& root, std::string_view name = {}) {
    std::vector<std::string> pictures;
    for (const Sprite* sprite : allUnder<Sprite>(root)) {
        if (sprite->picture() && (name.empty() || sprite->name() == name)) pictures.push_back(sprite->picture()->path);
    }
    return pictures;
}

}  // namespace ms
