#pragma once

#include "app/db/ShopRows.h"
#include "app/user/Progress.h"

namespace ms {

/// Whether an event's record holds a time that its page counts down.
bool eventCounts(db::EventType type);

/// The time that runs now in an event's record, or null once nothing is left: first the event's end, and then, for
/// events that stay on show after they have ended, the time until they go.
const int* runningEventTime(db::EventType type, const RechargeRecord& record);

/// Whether the time that runs is the event's end rather than the time until it goes.
bool eventEnding(db::EventType type, const RechargeRecord& record);

/// Takes whole seconds off the times of the record, moving on to the next time at zero and stopping after the last.
void countEventDown(db::EventType type, RechargeRecord& record, int seconds);

}  // namespace ms
