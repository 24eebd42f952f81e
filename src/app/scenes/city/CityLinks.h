#pragma once

namespace ms {

class MyApp;
class Node;

/// A red dot on the node's corner with a count, "N" above nine; hidden at 0.
void countBadge(Node& owner, int count);

}  // namespace ms
