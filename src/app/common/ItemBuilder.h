#pragma once

#include "engine/scene/Node.h"

namespace ms::ui {

/// A widget tree as data.
struct ItemDescription {
    /// "Node", "Sprite", "NineSlice", "Label", "Button" or "OkButton".
    std::string type;
    /// The picture or the text.
    std::string arg;
    std::string name;
    Vec2 position;
    Vec2 anchor;
    std::optional<Size> size;
    std::vector<ItemDescription> children;
};

/// Null for an unknown type; such a child is skipped. The others are found by their names with `Node::find`.
std::unique_ptr<Node> newItem(const ItemDescription& description);

}  // namespace ms::ui
