#pragma once

#include <string>

namespace ms {

class MyApp;

/// Who sends the player on: each opener blocks its screen for its own time, and some for another reply.
enum class EntryFrom { hub, missionCard, carnival, winBox };

/// Enters a feature's screen by its scene name. The features that the server must open first (endless, summoning,
/// gold mine, arena, expedition) send their request and enter on its answer; the rest enter at once. No gate is
/// tested here: the callers that need one test it first.
void enterFeatureScene(MyApp& app, const std::string& scene, EntryFrom from);

}  // namespace ms
