#pragma once

#include "app/db/Kinds.h"

namespace ms {

/// "主控", "导弹", "机枪", "维修" or "主将".
const char* seatName(SeatKind kind);

}  // namespace ms
