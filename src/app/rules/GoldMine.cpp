/*
 * Computes the gold mine's output and its cap from the content tables. `mineYield` sums a
 * star-dependent base for the generals with the talent share on it, and `mineShownYield` adds the
 * VIP share to a yield passed in by the caller. The shares therefore compound: a base of 100 with
 * talent 0.5 and VIP 0.5 shows 225, not 200.
 */
#include "app/rules/GoldMine.h"

#include "app/db/GunRows.h"
#include "app/db/PlayerRows.h"
#include "app/rules/Numbers.h"
#include "app/rules/TalentCommFun.h"
#include "app/rules/Vip.h"
#include "engine/base/OneBased.h"

namespace ms::PublicMethod {

double mineYield(const User& user, const Database& database, std::span<const int> heroIndices) {
    const double talent = std::max(0.0, TalentCommFun::getTalentVale(database, user.talent, Talent::mineYield));
    double gold = 0;
    for (const int index : heroIndices) {
        const Hero* hero = user.findHero(index);
        if (!hero) continue;
        const db::Gun* row = database.guns.find(hero->id);
        if (!row) {
            writeLog("_____英雄配置表不存在改英雄数据_____");
            break;
        }
        const double base = valueAtLevel(row->goldMine, hero->star);
        gold += base + talent * base;
    }
    return gold;
}

double mineVipBonus(const User& user, const Database& database) {
    return std::max(0.0, judgeVipCond(database, user.vipLv).goldYield);
}

double mineShownYield(const User& user, const Database& database, double yield) {
    return yield + yield * mineVipBonus(user, database);
}

// An empty limit list has no entry to take, so it is tested first and the mine then holds 0.
int mineCapacity(const User& user, const Database& database) {
    const auto& limits = database.playData->goldMineLimit;
    return limits.empty() ? 0 : nearestNth(limits, user.lv);
}

}  // namespace ms::PublicMethod
