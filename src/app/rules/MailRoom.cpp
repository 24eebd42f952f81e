/*
 * Counts the bag places that a set of mail needs, first for equipment and then for stacks of
 * material, and compares each with the free room.
 */
#include "app/rules/MailRoom.h"

#include <cstdint>
#include <map>

#include "app/db/ItemRows.h"
#include "app/rules/Bag.h"

namespace ms::PublicMethod {

bool mailFits(const User& user, const Database& database, const std::vector<MailEntry>& entries) {
    int pieces = 0;
    // Wide: the attachments of every mail may add up past the range of a count.
    std::map<int, std::int64_t> materials;
    for (const MailEntry& entry : entries) {
        if (entry.type == MailKind::equipment) ++pieces;
        if (entry.type == MailKind::material) materials[entry.id] += entry.num;
    }
    // Without pieces the free room is not asked for at all.
    if (pieces > 0 && pieces > judgeEquipBag(user, database)) return false;
    if (materials.empty()) return true;
    std::int64_t stacks = 0;
    for (const auto& [id, count] : materials) {
        const db::Material* row = database.material.findById(id);
        // Without a usable limit each unit takes its own stack, which also keeps the divisor above
        // 0.
        const int limit = row && row->limit > 0 ? row->limit : 1;
        // Rounds up: 25 units at a limit of 10 take (25 + 9) / 10 = 3 stacks.
        stacks += (count + limit - 1) / limit;
    }
    return stacks <= judgeMaterialBag(user, database);
}

}  // namespace ms::PublicMethod
