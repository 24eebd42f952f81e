/*
 * Shows time running out in two ways. `Countdown` works out the rest from a fixed deadline at
 * every update, so uneven frames add no error, while `TimeCount` lowers a plain number once a
 * second.
 */
#include "app/common/Countdown.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Clock.h"

namespace ms {
namespace {

// Rounds up, so 0.4 shows as 1, but takes off a thousandth first: 5.0004 gives 5, not 6.
long wholeSeconds(double seconds) {
    constexpr double kNoise = 1e-3;
    return seconds > 0 ? std::lround(std::ceil(seconds - kNoise)) : 0;
}

std::string closingText(int count) {
    return fmt::format("{}秒后自动关闭", count);
}

}  // namespace

std::string clockText(double seconds) {
    const long whole = wholeSeconds(seconds);
    // 3723 seconds split into 1, 62 % 60 = 2 and 3. Hours do not wrap at 24.
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string minutesText(double seconds) {
    const long whole = wholeSeconds(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

Countdown::Countdown(TextStyle style, Format format) : NodeOf("", std::move(style)), format_(std::move(format)) {
    onUpdate([this](double) { tick(); });
}

Countdown& Countdown::start(double seconds) {
    deadline_ = engine().clock().now() + seconds;
    // Shows the new time at once instead of at the next update.
    setText(format_(remaining()));
    return *this;
}

Countdown& Countdown::onFinished(std::function<void()> handler) {
    onFinished_ = std::move(handler);
    return *this;
}

double Countdown::remaining() const {
    return deadline_ ? std::max(0.0, *deadline_ - engine().clock().now()) : 0;
}

void Countdown::tick() {
    if (!deadline_) return;
    setText(format_(remaining()));
    if (remaining() > 0) return;
    // Cleared before the handler runs, so that a handler may call `start` again without losing its
    // new deadline.
    deadline_.reset();
    if (onFinished_) onFinished_();
}

TimeCount::TimeCount(int count, std::function<void()> callback)
    : count_(count),
      callback_(std::move(callback)),
      label_(add<Label>(closingText(count), TextStyle{.size = 20, .color = {150, 150, 150}})) {
    // The size is that of the first text and is not measured again as the number shrinks.
    setSize(label_.anchored(anchor::bottomLeft).size());
    every(1, [this] { tick(); });
}

void TimeCount::tick() {
    // From 3 the label shows 2, then 1; the third tick calls back and leaves the 1 standing.
    if (--count_ > 0) {
        label_.setText(closingText(count_));
    } else if (callback_) {
        callback_();
    } else {
        remove();
    }
}

}  // namespace ms
