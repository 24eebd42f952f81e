#pragma once

#include <vector>

#include "balance/Trial.h"

namespace ms::battle {
class Stage;
}

namespace ms::bench {

/// The most that a stage has on its field at once.
struct StageLoad {
    balance::StageUnderTest stage;
    int monsters = 0;
    int projectiles = 0;

    int total() const { return monsters + projectiles; }
    void keepHeavier(const StageLoad& other) {
        if (other.total() > total()) *this = other;
    }
};

/// What is on the field now.
StageLoad loadNow(const battle::Stage& field, const balance::StageUnderTest& stage);

/// Every campaign, elite and activity stage played once, heaviest first.
std::vector<StageLoad> stageLoads(const Database& database);

}  // namespace ms::bench
