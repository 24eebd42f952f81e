#pragma once

#include "app/net/messages/LiveMatch.h"

namespace ms::battle {
class ActionQueue;
}

namespace ms {

/// What this side did since the last batch, as the opponent is sent it.
msg::PvpSynchronizationData batchOf(const battle::ActionQueue& actions);

}  // namespace ms
