#pragma once

#include <optional>

#include "app/core/MyApp.h"

namespace ms {

/// The developer's test flow: its menu, loading screen and battle enter only one another, on the test record. Any
/// other scene entered puts the player's own record back.
namespace TestFlow {

/// Enters the next scene of the flow, which keeps the test record.
void enter(MyApp& app, SceneFactory make, std::optional<Transition> transition = {});

}  // namespace TestFlow
}  // namespace ms
