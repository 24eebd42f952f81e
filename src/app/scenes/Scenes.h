#pragma once

#include "app/core/SceneRegistry.h"

namespace ms {

/// Every scene of the game that can be entered by name.
SceneRegistry gameScenes();

}  // namespace ms
