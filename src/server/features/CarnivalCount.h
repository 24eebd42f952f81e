#pragma once

#include "app/db/MissionRows.h"
#include "server/Request.h"

namespace ms::server {

/// Counts a deed that the player's record does not show towards today's carnival tasks of its type: an endless run
/// with the wave it reached, or a skill upgrade. The features where they happen call it.
void countCarnivalDeed(Request& request, db::CarnivalType type, int value = 0);

}  // namespace ms::server
