/*
 * Picks out of the visible nodes what a random touch may aim at and what may lead away, keeping
 * nothing between calls.
 */
#include "soak/Screen.h"

#include <algorithm>

#include "app/common/Panel.h"
#include "drive/ScreenReader.h"
#include "engine/base/Log.h"

namespace ms::soak::screen {
namespace {

constexpr std::array kWayOutNames{"back", "close", "ok", "cancel", "quit"};
constexpr std::array kWayOutTexts{"返回", "关闭", "确定", "取消"};

bool onScreen(const Node& node) {
    return node.size().width > 0 && node.size().height > 0 && ms::screen::bounds.contains(ScreenReader::placeOf(node));
}

}  // namespace

std::vector<Node*> touchable() {
    std::vector<Node*> found;
    for (Node* node : ScreenReader::visibleNodes()) {
        // Drops all nodes listed before the layer, so the last layer wins; this relies on covered
        // nodes coming first. The layer itself may still be added below.
        if (dynamic_cast<ModalLayer*>(node)) found.clear();
        if (!node->name().empty() && onScreen(*node)) found.push_back(node);
    }
    return found;
}

long modalLayers() {
    const std::vector<Node*> nodes = ScreenReader::visibleNodes();
    return std::ranges::count_if(nodes, [](Node* node) { return dynamic_cast<ModalLayer*>(node); });
}

std::string place(const std::string& sceneName) {
    // Soak.cpp compares this text whole with `kHomes`, such as "MainScene with 0 modal layers", so
    // the wording must change in both.
    return fmt::format("{} with {} modal layers", sceneName, modalLayers());
}

std::vector<Node*> waysOut() {
    std::vector<Node*> found = touchable();
    // An exact match of either name or text keeps a node.
    std::erase_if(found, [](const Node* node) {
        return std::ranges::find(kWayOutNames, node->name()) == kWayOutNames.end() &&
               std::ranges::find(kWayOutTexts, node->shownText()) == kWayOutTexts.end();
    });
    return found;
}

bool inLesson() {
    return !ScreenReader::find("newbie").empty();
}

}  // namespace ms::soak::screen
