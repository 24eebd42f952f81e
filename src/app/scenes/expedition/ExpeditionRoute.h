#pragma once

#include <memory>

namespace ms {

class DuelRoute;

/// The expedition's way through a fight: the result goes to the server as the stage's, which decides on it alone,
/// the result shows no earnings (the chest pays them), and the way back is the map, rebuilt from a fresh record.
std::unique_ptr<DuelRoute> expeditionRoute();

}  // namespace ms
