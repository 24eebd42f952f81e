#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "server/Refusal.h"

namespace ms::server {

/// Totals and products of amounts that a client names are worked out in this, so that they cannot wrap.
using WideAmount = std::int64_t;

/// For what is granted or counted: it stops at the top of a count.
inline int cappedAmount(WideAmount amount) {
    return static_cast<int>(std::clamp<WideAmount>(amount, INT_MIN, INT_MAX));
}

/// For a cost: one that no balance can hold is refused, never charged in part.
inline int payableAmount(WideAmount amount, FailType shortage) {
    require(amount >= 0 && amount <= INT_MAX, shortage);
    return static_cast<int>(amount);
}

}  // namespace ms::server
