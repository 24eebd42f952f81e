#pragma once

#include <functional>
#include <string>

#include "app/db/ShopRows.h"
#include "app/user/Progress.h"

namespace ms {

/// "1天01时05分" above a whole day, else "24时05分"; never below zero.
std::string eventTimeText(double seconds);

/// The countdown at the head of an event page. The event's own record holds the time as last shown: each whole
/// second that passes is handed to `count`, which takes it off the record (first the event's end, and then, for
/// events that linger, the time until they go). At zero it moves on, or stops and shows zero.
class EventTimer {
public:
    using Count = std::function<void(int seconds)>;

    /// Whether the event's page has a countdown at all.
    static bool counts(db::EventType type);

    EventTimer(db::EventType type, const RechargeRecord& record, Count count);

    void advance(double seconds);
    bool running() const { return running_; }
    const std::string& caption() const { return caption_; }
    const std::string& text() const { return text_; }

private:
    void show();

    db::EventType type_;
    const RechargeRecord& record_;
    Count count_;
    /// What the whole seconds of the record leave out.
    double fraction_ = 0;
    bool running_ = true;
    std::string caption_;
    std::string text_;
};

}  // namespace ms
