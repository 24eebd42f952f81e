/*
 * Decides whether a player may put a point into a talent and prices a reset of the points already
 * spent. `talentBlock` asks the other checks in turn, and all of them read the points from the
 * learnt list through `talentPoints`.
 */
#include "app/rules/TalentLearning.h"

#include <algorithm>

#include "app/db/SkillRows.h"

namespace ms::PublicMethod {

int talentPoints(const Talents& learnt, int talentId) {
    const auto entry = std::ranges::find(learnt, talentId, &TalentLevel::id);
    return entry == learnt.end() ? 0 : entry->num;
}

bool prerequisiteMet(const Talents& learnt, const db::TalentRow& row) {
    // A talent with no prerequisite passes; otherwise the earlier talent needs at least the named
    // level, and an unlearnt one counts as 0.
    return !row.preTalent || talentPoints(learnt, row.preTalent->id) >= row.preTalent->level;
}

const db::TalentRow* prerequisiteOf(const Database& database, const db::TalentRow& row) {
    if (!row.preTalent) return nullptr;
    const auto before = std::ranges::find(database.talent, row.preTalent->id, &db::TalentRow::id);
    return before == database.talent.end() ? nullptr : &*before;
}

TalentBlock talentBlock(const User& user, const db::TalentRow& row) {
    if (user.lv < row.playerLv) return TalentBlock::level;
    if (!prerequisiteMet(user.talent, row)) return TalentBlock::prerequisite;
    if (talentPoints(user.talent, row.id) >= row.levelCap) return TalentBlock::capped;
    if (user.currTalent <= 0) return TalentBlock::noPoints;
    return TalentBlock::none;
}

int spentTalentPoints(const User& user) {
    return user.sumTalent - user.currTalent;
}

int talentResetPrice(const User& user) {
    // With 12 points in total and 5 unspent, 7 are spent and the reset costs 70 diamonds.
    return spentTalentPoints(user) * kTalentResetDiamonds;
}

}  // namespace ms::PublicMethod
