#pragma once

#include "app/db/Database.h"
#include "app/user/User.h"

namespace ms::balance {

/// Players as they stand along the campaign, built from the game's own rows and rules.
class LineupMaker {
public:
    explicit LineupMaker(const Database& database);

    /// A player who has come `progress` stages along, which need not be whole: level, generals with their stars,
    /// classes and worn equipment, and the mothership's units, with the power and defence that the rules give.
    /// Generals of the `preferred` types take the first seats, as a player follows a stage's recommendation.
    User playerAt(double progress, const std::vector<int>& preferred = {}) const;
    /// The least advanced player whose power reaches `power`.
    User playerOfPower(double power, const std::vector<int>& preferred = {}) const;

private:
    void buildShip(User& user, double progress) const;
    void seatGenerals(User& user, double progress, const std::vector<int>& preferred) const;
    int train(User& user, const db::Gun& general, double progress) const;

    const Database& database_;
    std::vector<const db::Gun*> generals_;
};

}  // namespace ms::balance
