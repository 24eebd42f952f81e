/*
 * Reads the VIP table both ways, from a level to its privileges and from recharged diamonds to a
 * level.
 */
#include "app/rules/Vip.h"

#include "engine/base/OneBased.h"

namespace ms::PublicMethod {

db::Vip judgeVipCond(const Database& database, int vipLv) {
    // Level 0 is the first row; the wider type keeps the addition from overflowing.
    const db::Vip* row = findNth(database.vip, std::int64_t{vipLv} + 1);
    if (!row) return {.crusadeReset = 0};

    db::Vip privileges = *row;
    if (!privileges.openEnergy) privileges.dayEnergy = 0;
    if (!privileges.openDekaronReset) {
        privileges.dayDekaronReset = 0;
        privileges.diamondDekaronReset = 0;
    }
    return privileges;
}

int vipLevelFor(const Database& database, int rechargeDiamond) {
    // A row's place is its level: the first row is VIP 0.
    int level = 0;
    for (int place = 0; const db::Vip& row : database.vip) {
        // The last row reached wins: thresholds of 0, 60 and 300 with 100 recharged give level 1.
        if (row.recharge <= rechargeDiamond) level = place;
        ++place;
    }
    return level;
}

}  // namespace ms::PublicMethod
