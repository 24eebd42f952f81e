/*
 * Runs the countdown stored in the first entry of an event's record. Two helpers map an event type
 * to the field that holds its end and the field that holds its removal, and a third picks the one
 * still above zero. The public functions test, compare or decrement through the pointer it
 * returns.
 */
#include "app/rules/EventClock.h"

#include "engine/base/OneBased.h"

namespace ms {
namespace {

using db::EventType;

/// The field of the first entry that holds the time until the event ends.
template <class Count>
auto* endOf(EventType type, Count& first) {
    switch (type) {
        case EventType::dailyDiscount: return &first.num;
        case EventType::loginReward:
        case EventType::rechargeDays:
        case EventType::rank1:
        case EventType::rank2:
        case EventType::rank3: return &first.id;
        default: return static_cast<decltype(&first.num)>(nullptr);
    }
}

/// The time until it goes, for the events that stay on show after they have ended.
template <class Count>
auto* goneOf(EventType type, Count& first) {
    const bool lingers = type == EventType::loginReward || type == EventType::rank1 || type == EventType::rank2 ||
                         type == EventType::rank3;
    return lingers ? &first.num : nullptr;
}

// Deduces constness from the record, so reading and counting down share one choice of field.
template <class Record>
auto* running(EventType type, Record& record) {
    auto* first = findNth(record.info, 1);
    decltype(&first->num) none = nullptr;
    if (!first) return none;
    auto* end = endOf(type, *first);
    if (end && *end > 0) return end;
    auto* gone = goneOf(type, *first);
    return gone && *gone > 0 ? gone : none;
}

}  // namespace

bool eventCounts(EventType type) {
    const RechargeCount probe;
    return endOf(type, probe) != nullptr;
}

const int* runningEventTime(EventType type, const RechargeRecord& record) {
    return running(type, record);
}

bool eventEnding(EventType type, const RechargeRecord& record) {
    const int* time = runningEventTime(type, record);
    // Compares addresses, not values. A non-null time also proves that a first entry exists before
    // it is read here.
    return time && time == endOf(type, nth(record.info, 1));
}

void countEventDown(EventType type, RechargeRecord& record, int seconds) {
    // Picks the field anew each second: loginReward with id 2 and num 3 stands at id 0 and num 1
    // after 4 seconds.
    for (; seconds > 0; --seconds) {
        int* time = running(type, record);
        if (!time) return;
        --*time;
    }
}

}  // namespace ms
