#include "app/scenes/events/EventTimer.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/base/OneBased.h"

namespace ms {
namespace {

using db::EventType;

constexpr int kHoursShownBeforeDays = 24;
constexpr const char* kEnds = "活动结束时间：";
constexpr const char* kGoes = "活动将在：";
constexpr const char* kGoesAfter = "天后消失";

/// The field of the first entry that holds the time until the event ends.
int* endOf(EventType type, RechargeCount& first) {
    switch (type) {
        case EventType::dailyDiscount: return &first.num;
        case EventType::loginReward:
        case EventType::rechargeDays:
        case EventType::rank1:
        case EventType::rank2:
        case EventType::rank3: return &first.id;
        default: return nullptr;
    }
}

/// The time until it goes, for the events that stay on show after they have ended.
int* goneOf(EventType type, RechargeCount& first) {
    const bool lingers = type == EventType::loginReward || type == EventType::rank1 || type == EventType::rank2 ||
                         type == EventType::rank3;
    return lingers ? &first.num : nullptr;
}

}  // namespace

std::string eventTimeText(double seconds) {
    const double t = std::max(0.0, seconds);
    long hours = static_cast<long>(std::floor(t / 3600));
    long days = 0;
    if (hours > kHoursShownBeforeDays) {
        days = hours / 24;
        hours -= 24 * days;
    }
    const long minutes = static_cast<long>(std::floor((t - 86400.0 * days - 3600.0 * hours) / 60));
    if (days > 0) return fmt::format("{}天{:02}时{:02}分", days, hours, minutes);
    return fmt::format("{:02}时{:02}分", hours, minutes);
}

bool EventTimer::counts(EventType type) {
    RechargeCount probe;
    return endOf(type, probe) != nullptr;
}

EventTimer::EventTimer(EventType type, RechargeRecord& record) : type_(type), record_(record) {
    show();
}

int* EventTimer::current() {
    RechargeCount* first = findNth(record_.info, 1);
    if (!first) return nullptr;
    int* end = endOf(type_, *first);
    if (end && *end > 0) return end;
    int* gone = goneOf(type_, *first);
    return gone && *gone > 0 ? gone : nullptr;
}

void EventTimer::advance(double seconds) {
    fraction_ += seconds;
    while (running_ && fraction_ >= 1) {
        int* time = current();
        if (!time) break;
        --*time;
        fraction_ -= 1;
    }
    show();
}

void EventTimer::show() {
    int* time = current();
    if (!time) {
        // Nothing is left: the last phase shows zero, and stays there.
        running_ = false;
        if (!caption_.empty()) text_ = eventTimeText(0) + (caption_ == kGoes ? kGoesAfter : "");
        return;
    }
    RechargeCount& first = nth(record_.info, 1);
    const bool ending = time == endOf(type_, first);
    caption_ = ending ? kEnds : kGoes;
    text_ = eventTimeText(*time - fraction_) + (ending ? "" : kGoesAfter);
}

}  // namespace ms
