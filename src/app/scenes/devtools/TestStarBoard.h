#pragma once

#include "app/scenes/battle/StarBoard.h"
#include "app/scenes/devtools/TestStarRules.h"

namespace ms {

/// The battle's star rings, driven by the test battle's own rules.
class TestStarBoard final : public StarBoard {
public:
    TestStarBoard(const Database& database, const User& user, const db::Stage& row, battle::Stage& stage);

    /// One frame, on the battlefield in play (a revive brings a new one).
    void update(double dt, const battle::Stage& stage);
    int count() const { return rules_.count(); }
    const TestStarRules& rules() const { return rules_; }

private:
    TestStarRules rules_;
};

/// The counters that the stars read, taken from a battlefield.
StarCounters countersOf(const battle::Stage& stage);

}  // namespace ms
