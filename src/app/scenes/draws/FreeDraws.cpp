/*
 * Turns the seconds left until each chest's free draw into absolute deadlines and back, and
 * formats a wait as text. Since only deadlines are stored, nothing has to tick: each query
 * subtracts the caller's now, which must come from the same clock as at construction.
 */
#include "app/scenes/draws/FreeDraws.h"

#include <cmath>

#include <fmt/format.h>

namespace ms {
namespace {

constexpr long kSecondsPerHour = 3600;
constexpr long kHoursPerDay = 24;
/// A chest's draws are its base + 1 to base + 9.
constexpr int kDrawsPerChest = 10;

}  // namespace

std::string freeDrawText(double seconds) {
    const auto whole = static_cast<long>(std::floor(std::max(seconds, 0.0)));
    long hours = whole / kSecondsPerHour;
    long days = 0;
    // A day and a few hours reads as hours until a whole day more has passed.
    if (hours > kHoursPerDay) {
        days = hours / kHoursPerDay;
        hours -= days * kHoursPerDay;
    }
    const std::string clock = fmt::format("{:02}:{:02}:{:02}后免费", hours, whole / 60 % 60, whole % 60);
    return days > 0 ? fmt::format("{}天{}", days, clock) : clock;
}

FreeDraws::FreeDraws(const std::map<int, int>& record, double now) {
    for (const auto& [chestId, seconds] : record) dueAt_[chestId] = now + seconds;
}

std::optional<double> FreeDraws::secondsLeft(int chestId, double now) const {
    const auto entry = dueAt_.find(chestId);
    if (entry == dueAt_.end()) return std::nullopt;
    return entry->second - now;
}

std::optional<int> FreeDraws::entryFor(int chestBase) const {
    // The ids are ordered, so the first one above the base is the candidate. For base 2000, 2001
    // to 2009 match, while 2010 or 3001 lies outside and gives nothing.
    const auto entry = dueAt_.upper_bound(chestBase);
    if (entry == dueAt_.end() || entry->first >= chestBase + kDrawsPerChest) return std::nullopt;
    return entry->first;
}

void FreeDraws::restart(int chestId, double seconds, double now) {
    dueAt_[chestId] = now + seconds;
}

std::map<int, int> FreeDraws::left(std::int64_t now) const {
    std::map<int, int> seconds;
    // Rounds up, so a draw due in 0.2 seconds still reads 1 and reaches 0 only once it is due.
    for (const auto& [chestId, dueAt] : dueAt_)
        seconds[chestId] = std::max(0, static_cast<int>(std::ceil(dueAt - static_cast<double>(now))));
    return seconds;
}

}  // namespace ms
