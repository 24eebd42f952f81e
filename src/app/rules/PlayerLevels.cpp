/*
 * Reads the table of experience totals as differences from a starting level, and searches it
 * upwards from there.
 */
#include "app/rules/PlayerLevels.h"

#include "app/db/PlayerRows.h"
#include "engine/base/OneBased.h"

namespace ms::PublicMethod {

int levelsGained(const Database& database, int level, int exp) {
    // With totals of 0, 100 and 250, 150 experience lifts level 1 by one: 100 is covered, 250 is
    // not.
    const std::vector<int>& totals = database.playData->player;
    int reached = level;
    while (reached < std::ssize(totals) && nth(totals, reached + 1) - nth(totals, level) <= exp) ++reached;
    return reached - level;
}

int firstLevelFittingOneStep(const Database& database, int exp) {
    const int top = static_cast<int>(std::ssize(database.playData->player));
    int level = 1;
    while (level < top && levelsGained(database, level, exp) > 1) ++level;
    return level;
}

}  // namespace ms::PublicMethod
