#pragma once

#include <cstdint>

namespace ms {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

/// A moment on the local calendar.
struct Date {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// From a reading of a `Clock`.
    static Date at(double seconds);
    std::int64_t toSeconds() const;

    /// Days since 1970; two moments are on the same day when these are equal.
    int dayNumber() const;
    /// Counts the weeks, which start on Monday.
    int weekNumber() const;
    /// 0 is Sunday, 6 is Saturday.
    int weekday() const;
    int daysInMonth() const;
    int secondsToMidnight() const { return kSecondsPerDay - (hour * 60 + minute) * 60 - second; }
};

}  // namespace ms
