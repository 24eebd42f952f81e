#pragma once

#include <string>

#include "app/scenes/shared/FeatureEntry.h"

namespace ms {

class MyApp;

/// Takes the player to where a mission is done: through the feature's gate, and for the features that the server
/// must open first, on its answer.
void missionJump(MyApp& app, const std::string& target, EntryFrom from);

}  // namespace ms
