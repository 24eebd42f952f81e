/*
 * Runs the reference checks of each topic over one database and returns the findings in the order
 * of the calls, together with the lookups of rewards and items that several topics share.
 */
#include "app/db/References.h"

#include "app/db/ItemRows.h"
#include "app/db/refs/Referrer.h"

namespace ms::db {

// Table `Guns`, row `a1`, field `bullet` and problem `p` give `Guns: a1.bullet: p`.
std::string BrokenReference::text() const {
    return fmt::format("{}: {}.{}: {}", table, row, field, problem);
}

bool Referrer::namesReward(std::string_view field, const Reward& reward, const Database& database) const {
    if (reward.kind == RewardKind::material) return names(field, reward.code, database.material);
    if (reward.kind == RewardKind::equipment) return names(field, reward.code, database.equip);
    // Other kinds of reward count as valid without a lookup.
    return true;
}

bool Referrer::namesItem(std::string_view field, std::string_view code, const Database& database) const {
    return expect(database.findItem(code) != nullptr, field, "no item has the code {}", code);
}

std::vector<BrokenReference> brokenReferences(const Database& database) {
    References references(database);
    checkGeneralReferences(references);
    checkShotReferences(references);
    checkItemReferences(references);
    checkOfferReferences(references);
    checkTextReferences(references);
    checkMonsterReferences(references);
    checkStageReferences(references);
    // `found` moves the list out and can be called only on an rvalue, hence the `std::move`.
    return std::move(references).found();
}

}  // namespace ms::db
