/*
 * Flattens the running scene into a list in drawing order and answers questions by filtering that
 * list or comparing places in it. A search matches names and texts, then narrows step by step when
 * the target is a path. The pick for input goes further: it drops matches that are off the screen
 * or beneath a modal layer. The scene is walked afresh for each question, so the returned pointers
 * are good only as long as the nodes live.
 */
#include "drive/ScreenReader.h"

#include <algorithm>

#include "app/common/Panel.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/OneBased.h"
#include "engine/base/Text.h"

namespace ms::ScreenReader {
namespace {

// A hidden node takes its whole subtree with it. Children with a negative z are drawn before their
// parent and the rest after: z values of -1, 0 and 2 give the first child, the node, then the
// other two. The split at the first z that is not negative needs children() to be ordered by z.
void gather(Node& node, std::vector<Node*>& found) {
    if (!node.visible()) return;
    const std::vector<Node*> children = node.children();
    const auto front = std::ranges::find_if(children, [](const Node* child) { return child->z() >= 0; });
    for (auto child = children.begin(); child != front; ++child) gather(**child, found);
    found.push_back(&node);
    for (auto child = front; child != children.end(); ++child) gather(**child, found);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != text.npos;
}

// One exact match rules out the partial ones: among the texts "Start" and "Start again", "Start"
// finds the first alone, while "art" finds both. Names count only when whole.
std::vector<Node*> matchesAmong(std::vector<Node*> nodes, const std::string& word) {
    const auto exact = [&](const Node* node) { return node->name() == word || node->shownText() == word; };
    const bool anyExact = std::ranges::any_of(nodes, exact);
    std::erase_if(nodes,
                  [&](const Node* node) { return anyExact ? !exact(node) : !contains(node->shownText(), word); });
    return nodes;
}

// For "a#2" the matches of "a" are counted from one in drawing order and the second is returned; a
// position that findNth cannot find gives an empty list. When no number follows the last #, the
// whole step is the word to match.
std::vector<Node*> matchStep(const std::vector<Node*>& nodes, const std::string& step) {
    const auto mark = step.rfind('#');
    const auto position = mark == step.npos ? std::nullopt : parseNumber(step.substr(mark + 1));
    if (!position) return matchesAmong(nodes, step);
    const std::vector<Node*> all = matchesAmong(nodes, step.substr(0, mark));
    Node* const* chosen = findNth(all, static_cast<int>(*position));
    return chosen ? std::vector{*chosen} : std::vector<Node*>{};
}

// The centre alone decides, so a node that is half cut off may still pass. Clipping ancestors are
// asked too, because a row scrolled out of its list can lie within the screen's bounds.
bool onScreen(const Node& node) {
    const Vec2 place = placeOf(node);
    for (const Node* outer = node.parent(); outer; outer = outer->parent()) {
        if (outer->clips() && !outer->hitTest(place)) return false;
    }
    return screen::bounds.contains(place);
}

}  // namespace

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    if (Scene* scene = engine().scene()) gather(*scene, nodes);
    return nodes;
}

std::vector<Node*> find(const std::string& target) {
    const std::vector<Node*> all = visibleNodes();
    // The undivided target goes first, so that a text such as "3/10" is found before the slash is
    // taken for a path.
    if (std::vector<Node*> whole = matchesAmong(all, target); !whole.empty()) return whole;
    // The path starts at the scene. With no scene this holds null, but then the list of nodes is
    // empty too and the lambda that dereferences it does not run.
    std::vector<Node*> found{engine().scene()};
    for (const std::string& step : split(target, '/')) {
        std::vector<Node*> inside = all;
        std::erase_if(inside, [&](const Node* node) {
            return std::ranges::none_of(found,
                                        [&](const Node* outer) { return node != outer && node->isInside(*outer); });
        });
        // The position in "a/b#2" counts over the matches inside all of the a's together, not
        // within each.
        found = matchStep(inside, step);
    }
    return found;
}

Node& reachable(const std::string& target) {
    std::vector<Node*> matches = find(target);
    if (matches.empty()) throw Error("nothing visible is called {}", target);
    std::erase_if(matches, [](const Node* node) { return !onScreen(*node); });
    if (matches.empty()) throw Error("{} is off the screen", target);

    Node* first = nullptr;
    for (Node* node : visibleNodes()) {
        // A modal layer covers what was drawn before it, so an earlier match is forgotten. The
        // layer is tested before the match, so it can be the answer itself, as can what is drawn
        // after it.
        if (dynamic_cast<ModalLayer*>(node)) first = nullptr;
        if (!first && std::ranges::find(matches, node) != matches.end()) first = node;
    }
    if (!first) throw Error("{} is covered by a modal layer", target);
    return *first;
}

Vec2 placeOf(const Node& node) {
    return node.node2scene(node.bounds().center());
}

// Both nodes should be visible: one that is missing from the list takes the end position, after
// all the others.
bool drawnAbove(const Node& node, const Node& other) {
    const std::vector<Node*> all = visibleNodes();
    return std::ranges::find(all, &node) > std::ranges::find(all, &other);
}

bool showsText(const std::string& text) {
    return std::ranges::any_of(visibleNodes(), [&](const Node* node) { return contains(node->shownText(), text); });
}

std::string describe() {
    std::string lines;
    for (const Node* node : visibleNodes()) {
        const std::string text = node->shownText();
        if (node->name().empty() && text.empty()) continue;
        std::size_t depth = 0;
        // Only named ancestors indent a line: a button within two named panels and an unnamed
        // wrapper gets a depth of 2, which is four spaces.
        for (const Node* outer = node->parent(); outer; outer = outer->parent()) depth += !outer->name().empty();
        const Vec2 place = placeOf(*node);
        const std::string quoted = text.empty() ? "" : "\"" + text + "\"";
        lines += fmt::format("{:{}}{}{} ({:.0f}, {:.0f})\n", "", depth * 2, node->name(), quoted, place.x, place.y);
    }
    return lines;
}

}  // namespace ms::ScreenReader
