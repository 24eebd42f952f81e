#include "app/battle/stage/Timeline.h"

#include <algorithm>

#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/db/StageScript.h"

namespace ms::battle {
namespace {

/// A row with a stay leaves this long after it comes on.
constexpr double kLeaveAllowance = 2;

double pathLength(const Database& database, const std::string& code) {
    const db::PathGroup* group = code.empty() ? nullptr : database.pathGroup.find(code);
    return group ? group->length : 0;
}

double groupEstimate(const Database& database, const db::MonsterGroup& group, const db::Monster& monster) {
    double stay = monster.time + kLeaveAllowance;
    // A monster that does not move never reaches the end of its path; count no walk for it.
    if (monster.time == 0) stay = monster.speed > 0 ? pathLength(database, group.route.path) / monster.speed : 0;
    return stay + group.time + (std::max(group.rep.count, 1) - 1) * group.rep.dt;
}

}  // namespace

Timeline buildTimer(const Database& database, const std::vector<db::Wave>& script) {
    Timeline timeline;
    std::string bossRes;
    for (const db::Wave& wave : script) {
        double length = 0;
        for (const db::MonsterGroup& group : wave.monsterGroup) {
            const db::Monster* monster = database.monsters.find(group.monster);
            if (!monster) break;
            if (monster->isBoss()) bossRes = monster->resCode;
            if (monster->isFriendly()) ++timeline.friendlyFireNum;
            length = std::max(length, groupEstimate(database, group, *monster));
        }
        timeline.waves.push_back({timeline.totalTime, length, static_cast<int>(wave.waveKind), bossRes});
        timeline.totalTime += length;
    }
    return timeline;
}

}  // namespace ms::battle
