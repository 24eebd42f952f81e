#pragma once

#include "app/user/User.h"

namespace ms {

/// The fixed player of the developer's test battle: a level-10 captain with three generals on the first mothership,
/// no money, diamonds, props or story switch, and a campaign stage to play.
User testRecord();

}  // namespace ms
