#pragma once

#include "engine/scene/Node.h"

/// What the running scene shows, as a player sees it.
///
/// A target is a node's name or its whole text, else a part of its text. "a/b" is b inside a, and "a#2" the second a.
namespace ms::ScreenReader {

/// The nodes that are not hidden, in drawing order.
std::vector<Node*> visibleNodes();
/// The visible matches, wherever they are.
std::vector<Node*> find(const std::string& target);
/// The first match that is on the screen and under no modal layer. Throws, saying why, when there is none.
Node& reachable(const std::string& target);
Vec2 placeOf(const Node& node);
bool drawnAbove(const Node& node, const Node& other);
bool showsText(const std::string& text);
/// A line for each visible node that has a name or a text.
std::string describe();

}  // namespace ms::ScreenReader
