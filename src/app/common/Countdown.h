#pragma once

#include "app/common/Style.h"
#include "engine/nodes/Label.h"

namespace ms {

// Seconds as a clock shows them, rounded up and never below zero.
std::string clockText(double seconds);    ///< 01:02:03
std::string minutesText(double seconds);  ///< 62:03

/// A label that counts seconds down to zero by the wall clock, and stays there.
class Countdown : public NodeOf<Countdown, Label> {
public:
    using Format = std::function<std::string(double seconds)>;

    explicit Countdown(TextStyle style = style::body, Format format = clockText);

    Countdown& start(double seconds);
    /// Called once for each start, when it reaches zero.
    Countdown& onFinished(std::function<void()> handler);
    double remaining() const;

private:
    void tick();

    Format format_;
    std::optional<double> deadline_;
    std::function<void()> onFinished_;
};

/// Tells how soon a dialog closes by itself. At zero it calls back, each second, or without a callback goes away.
class TimeCount : public NodeOf<TimeCount> {
public:
    explicit TimeCount(int count, std::function<void()> callback = {});

private:
    void tick();

    int count_;
    std::function<void()> callback_;
    Label& label_;
};

}  // namespace ms
