#pragma once

namespace ms {

struct SceneRegistry;

/// Lets a room push start a live match, and builds the PvP battle scene of a match with its live opponent, its
/// report through the relay and its start on the agreed second.
void addLiveMatch(SceneRegistry& scenes);

}  // namespace ms
