#pragma once

#include <string>

#include "app/db/ShopRows.h"
#include "app/user/Progress.h"

namespace ms {

/// "1天01时05分" above a whole day, else "24时05分"; never below zero.
std::string eventTimeText(double seconds);

/// The countdown at the head of an event page. It counts down the times in the event's own record, so that the
/// record always holds the time as last shown: first the event's end, and then, for events that linger, the time
/// until they go. At zero it moves on, or stops and shows zero.
class EventTimer {
public:
    /// Whether the event's page has a countdown at all.
    static bool counts(db::EventType type);

    EventTimer(db::EventType type, RechargeRecord& record);

    void advance(double seconds);
    bool running() const { return running_; }
    const std::string& caption() const { return caption_; }
    const std::string& text() const { return text_; }

private:
    /// The time that runs now, or null once nothing is left.
    int* current();
    void show();

    db::EventType type_;
    RechargeRecord& record_;
    /// What the whole seconds of the record leave out.
    double fraction_ = 0;
    bool running_ = true;
    std::string caption_;
    std::string text_;
};

}  // namespace ms
