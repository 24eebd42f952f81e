/*
 * Converts between clock seconds and local calendar fields through the C library, and counts days
 * and weeks from the calendar fields alone, so that time zones and clock changes do not affect
 * those counts.
 */
#include "engine/base/Date.h"

#include <chrono>
#include <ctime>

namespace ms {
namespace {

constexpr int kTmBaseYear = 1900;
/// Day 0 was a Thursday.
constexpr int kDaysFromMondayToEpoch = 3;

}  // namespace

Date Date::at(double seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_year + kTmBaseYear, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t Date::toSeconds() const {
    std::tm local{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - kTmBaseYear,
                  .tm_isdst = -1};
    // With -1 `mktime` works out daylight saving itself. It also carries fields beyond their
    // range: January 32 becomes February 1.
    return std::mktime(&local);
}

int Date::dayNumber() const {
    return static_cast<int>(std::chrono::sys_days(std::chrono::year(year) / month / day).time_since_epoch().count());
}

int Date::weekNumber() const {
    // Thursday, day 0, gives 3 / 7 = 0; Monday, day 4, gives 7 / 7 = 1.
    return (dayNumber() + kDaysFromMondayToEpoch) / 7;
}

int Date::weekday() const {
    return (dayNumber() + kDaysFromMondayToEpoch + 1) % 7;
}

int Date::daysInMonth() const {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

}  // namespace ms
