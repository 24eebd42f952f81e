/*
 * Turns the server's answer to a sweep into the stacks and pieces that a result box can show.
 * `sweepItemOf` looks up each reward by id for its code and stack limit, skips those without a
 * row, and passes the materials through `addMaterial`, which merges repeated rewards of one
 * material.
 */
#include "app/rules/SweepGoods.h"

#include <algorithm>
#include <limits>

#include "app/db/ItemRows.h"

namespace ms::PublicMethod {
namespace {

/// Tops up the first stack of the material, then lays the rest in new stacks of at most `limit`; a material
/// without a limit takes one stack.
void addMaterial(std::vector<MaterialStack>& stacks, const db::Material& row, int count) {
    // The largest int stands for no limit, so the loop below ends after one new stack.
    const int limit = row.limit > 0 ? row.limit : std::numeric_limits<int>::max();
    int rest = count;
    const auto first = std::ranges::find(stacks, row.id, &MaterialStack::materialId);
    if (first != stacks.end()) {
        // The lower bound of 0 keeps a stack already over the limit from shrinking.
        const int added = std::clamp(limit - first->materialNum, 0, rest);
        first->materialNum += added;
        rest -= added;
    }
    // With a limit of 99, a first stack of 90 and 210 to add, 9 go on top and the other 201 make
    // stacks of 99, 99 and 3.
    for (; rest > 0; rest -= limit) {
        stacks.push_back({.index = static_cast<int>(stacks.size()) + 1,
                          .materialId = row.id,
                          .materialCode = row.code,
                          .materialNum = std::min(rest, limit)});
    }
}

}  // namespace

SweepItem sweepItemOf(const Database& database, const msg::SweepChapterResult& result) {
    SweepItem goods;
    for (const GoodsCount& reward : result.item) {
        if (const db::Material* row = database.material.findById(reward.id))
            addMaterial(goods.item, *row, reward.goodNum);
    }
    for (const msg::EquipInfo::Item& reward : result.equip) {
        const db::Equip* row = database.equip.findById(reward.id);
        if (!row) continue;
        // Equipment keeps the index from the message, while material stacks are numbered from 1
        // here.
        goods.equip.push_back({.index = reward.index,
                               .equipId = reward.id,
                               .equipCode = row->code,
                               .equipLv = reward.lv,
                               .currExp = reward.exp,
                               .intensifyLv = reward.intensifyLv,
                               .intensifyExp = reward.intensifyExp});
    }
    return goods;
}

}  // namespace ms::PublicMethod
