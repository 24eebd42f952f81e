#pragma once

#include <cstdint>

namespace ms {

/// Wall-clock time, handed in so that tests and journeys can move it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970, with their fraction.
    virtual double now() const = 0;
    std::int64_t seconds() const { return static_cast<std::int64_t>(now()); }
};

class SystemClock final : public Clock {
public:
    double now() const override;
};

/// Stands still until it is told to move.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0) : now_(start) {}

    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }
    void set(double now) { now_ = now; }

private:
    double now_;
};

}  // namespace ms
