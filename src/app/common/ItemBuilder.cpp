/*
 * Turns a nested description into a tree of scene nodes by recursion. The type string picks the
 * class to construct, the common properties are applied, and each child description then goes
 * through the same function before its parent adopts the result.
 */
#include "app/common/ItemBuilder.h"

#include "app/common/UiHelpers.h"

namespace ms::ui {
namespace {

std::unique_ptr<Node> construct(const std::string& type, const std::string& arg) {
    if (type == "Node") return std::make_unique<Node>();
    if (type == "Sprite") return std::make_unique<Sprite>(arg);
    if (type == "NineSlice") return std::make_unique<NineSlice>(arg);
    if (type == "Label") return std::make_unique<Label>(arg);
    if (type == "Button") return std::make_unique<Button>(arg);
    if (type == "OkButton") return newOkButton(arg);
    return nullptr;
}

}  // namespace

std::unique_ptr<Node> newItem(const ItemDescription& description) {
    std::unique_ptr<Node> node = construct(description.type, description.arg);
    if (!node) return nullptr;
    node->named(description.name).anchored(description.anchor).at(description.position);
    if (description.size) node->setSize(*description.size);
    for (const ItemDescription& child : description.children) {
        // An unknown type drops its whole subtree, because null comes back before its children are
        // read; its siblings are still built.
        if (auto built = newItem(child)) node->adopt(std::move(built));
    }
    return node;
}

}  // namespace ms::ui
