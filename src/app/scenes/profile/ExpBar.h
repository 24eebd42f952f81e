#pragma once

#include <vector>

namespace ms {

/// The experience that the next level needs: the entry for level + 1, or the level's own past the table's end.
int expTarget(const std::vector<int>& needs, int lv);
/// The width of the filled part of a bar of `full` pixels: 0 for none, and never so thin that it cannot be seen.
double expBarWidth(int exp, int target, double full);

}  // namespace ms
