#pragma once

#include <cstdint>
#include <optional>

namespace ms {
struct User;
}

// Free summoning draws and free forges come due on the server's clock. Between its updates the city counts them
// itself, from the seconds that `User` holds, so that its badges are right when the player comes back.

namespace ms::city {

inline constexpr int kMostFreeDraws = 3;
inline constexpr int kMostFreeForges = 7;
inline constexpr double kCheckSeconds = 5;

/// What a check has changed.
struct Credits {
    bool draws = false;
    bool forges = false;
};

/// Entering the city: counts what came due while the player was elsewhere. `now` is the wall clock in seconds.
void inMain(User& user, std::int64_t now);

/// The seconds spent in the city on one visit, checked every five.
class CreditClock {
public:
    Credits advance(User& user, double dt);
    /// Leaving the city: the time spent here is taken off what is still to come.
    void leaveMain(User& user, std::int64_t now) const;

private:
    std::optional<double> time_;
    double nowTime_ = 0;
};

}  // namespace ms::city
