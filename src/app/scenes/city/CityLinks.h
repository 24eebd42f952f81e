#pragma once

#include <functional>
#include <string_view>

namespace ms {

class MyApp;
class Node;

/// Runs `enter` when the scene that it leads to is part of the game; otherwise tells the player that the feature
/// is not open yet. Features join the city by registering their scene.
void whenBuilt(MyApp& app, std::string_view scene, const std::function<void()>& enter);

/// A red dot on the node's corner with a count, "N" above nine; hidden at 0.
void countBadge(Node& owner, int count);

}  // namespace ms
