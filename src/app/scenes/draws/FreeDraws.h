#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace ms {

/// The text under a chest while its free draw is still to come: "1天01:00:00后免费", or "24:30:00后免费" when fewer
/// than 25 hours are left. Seconds are cut, not rounded.
std::string freeDrawText(double seconds);

/// When each chest gives its next free draw, by the wall clock, for as long as the summoning screen is open.
///
/// The record it is built from is the server's count of seconds; the city counts `User`'s down while it is shown and
/// takes off the time it was away when it comes back. So the screen does not count them down in the record as well: it
/// keeps its own deadlines and, as it is left, hands back what is left as of that moment.
class FreeDraws {
public:
    FreeDraws(const std::map<int, int>& record, double now);

    /// Seconds left, 0 or below when the free draw is due; absent for a chest that has no free draw.
    std::optional<double> secondsLeft(int chestId, double now) const;
    /// The chest whose free draw this chest follows: the first in its range of ids.
    std::optional<int> entryFor(int chestBase) const;
    /// After a free draw, the time to the next; it makes an entry for a chest that had none.
    void restart(int chestId, double seconds, double now);
    /// Seconds left of each, as of this moment and never below 0, as the city expects to find them.
    std::map<int, int> left(std::int64_t now) const;

private:
    std::map<int, double> dueAt_;
};

}  // namespace ms
