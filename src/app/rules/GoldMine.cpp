#include "app/rules/GoldMine.h"

#include "app/db/GunRows.h"
#include "app/rules/Numbers.h"

namespace ms::PublicMethod {

int mineYield(const User& user, const Database& database, std::span<const int> heroIndices) {
    int gold = 0;
    for (const int index : heroIndices) {
        const Hero* hero = user.findHero(index);
        if (!hero) continue;
        if (const db::Gun* row = database.guns.find(hero->id)) {
            gold += static_cast<int>(valueAtLevel(row->goldMine, hero->star));
        } else {
            writeLog("_____英雄配置表不存在改英雄数据_____");
        }
    }
    return gold;
}

}  // namespace ms::PublicMethod
