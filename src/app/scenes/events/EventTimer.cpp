/*
 * Keeps the countdown text of one event page, and the fraction of a second that its record leaves
 * out. advance collects the time that passed, hands whole seconds to the callback and has show
 * read the record again. The record must therefore be the one the callback changes, and must
 * outlive the timer.
 */
#include "app/scenes/events/EventTimer.h"

#include <fmt/format.h>
#include <cmath>

#include "app/rules/EventClock.h"

namespace ms {
namespace {

using db::EventType;

constexpr int kHoursShownBeforeDays = 24;
constexpr const char* kEnds = "活动结束时间：";
constexpr const char* kGoes = "活动将在：";
constexpr const char* kGoesAfter = "天后消失";

}  // namespace

std::string eventTimeText(double seconds) {
    const double t = std::max(0.0, seconds);
    long hours = static_cast<long>(std::floor(t / 3600));
    long days = 0;
    // 90300 seconds are 25 hours, so they become 1 day, 1 hour and 5 minutes; exactly 24 hours
    // stay hours.
    if (hours > kHoursShownBeforeDays) {
        days = hours / 24;
        hours -= 24 * days;
    }
    const long minutes = static_cast<long>(std::floor((t - 86400.0 * days - 3600.0 * hours) / 60));
    if (days > 0) return fmt::format("{}天{:02}时{:02}分", days, hours, minutes);
    return fmt::format("{:02}时{:02}分", hours, minutes);
}

bool EventTimer::counts(EventType type) {
    return eventCounts(type);
}

EventTimer::EventTimer(EventType type, const RechargeRecord& record, Count count)
    : type_(type), record_(record), count_(std::move(count)) {
    show();
}

void EventTimer::advance(double seconds) {
    fraction_ += seconds;
    if (running_ && fraction_ >= 1) {
        const int whole = static_cast<int>(std::floor(fraction_));
        // With 0.4 held and 1.7 passed, 2 goes to the callback and 0.1 stays; show comes last, to
        // read the record after both steps.
        count_(whole);
        fraction_ -= whole;
    }
    show();
}

void EventTimer::show() {
    const int* time = runningEventTime(type_, record_);
    if (!time) {
        // Nothing is left: the last phase shows zero, and stays there.
        running_ = false;
        if (!caption_.empty()) text_ = eventTimeText(0) + (caption_ == kGoes ? kGoesAfter : "");
        return;
    }
    const bool ending = eventEnding(type_, record_);
    caption_ = ending ? kEnds : kGoes;
    text_ = eventTimeText(*time - fraction_) + (ending ? "" : kGoesAfter);
}

}  // namespace ms
