#include "app/scenes/generals/RosterOrder.h"

#include <algorithm>

#include "app/rules/Bag.h"
#include "app/rules/Hints.h"
#include "app/rules/Loadouts.h"
#include "app/rules/StageNavigation.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

db::ClassColor classOf(const Database& database, const Hero& hero) {
    const db::Gun* row = database.guns.find(hero.id);
    const db::ClassColor* color = row ? findNth(row->color, hero.gradeIndex) : nullptr;
    return color ? *color : db::ClassColor{};
}

/// The rows that stand for a general in the hall: within a seat kind a later row of a type takes the place of an
/// earlier one, and then each owned general's own form takes the place of the first row of his type.
std::vector<RosterEntry> entriesOf(const User& user, const Database& database) {
    std::vector<const db::Gun*> rows;
    const auto sameType = [&](const db::Gun& row) {
        return std::ranges::find_if(
            rows, [&](const db::Gun* listed) { return listed->faction == row.faction && listed->type == row.type; });
    };
    for (const db::Gun& row : database.guns) {
        if (!row.gunPlace) continue;
        const auto same = sameType(row);
        if (same != rows.end())
            *same = &row;
        else
            rows.push_back(&row);
    }
    for (const auto& [index, hero] : user.heros) {
        const db::Gun* own = database.guns.find(hero.id);
        if (!own) continue;
        const auto same = sameType(*own);
        if (same != rows.end()) *same = own;
    }
    std::vector<RosterEntry> entries;
    for (const db::Gun* row : rows)
        entries.push_back({row, PublicMethod::IsHasHero(user, database, row->type, row->forceType)});
    return entries;
}

/// The hall's own reading, for owned and unowned alike: no stage or a won one, and no tokens or enough of them.
bool recruitableInOrder(const User& user, const db::Gun& row) {
    if (row.passId && !PublicMethod::clearance(user, *row.passId)) return false;
    return !row.pieces || PublicMethod::getMaterialNum(user, row.pieces->materialId) >= row.pieces->count;
}

}  // namespace

bool stageCleared(const User& user, const db::Gun& row) {
    // Without a stage to win, a card offers only the trial.
    return row.passId && PublicMethod::clearance(user, *row.passId);
}

std::vector<RosterEntry> rosterOf(const User& user, const Database& database, std::optional<SeatKind> kind) {
    std::vector<RosterEntry> entries = entriesOf(user, database);
    if (kind) std::erase_if(entries, [&](const RosterEntry& e) { return e.row->faction != *kind; });
    const auto rank = [&](const RosterEntry& e) {
        // Owned generals are ranked by it too, where level and class leave them level.
        const bool recruitable = recruitableInOrder(user, *e.row);
        const int level = e.owned ? e.owned->lv : 0;
        const db::ClassColor color = e.owned ? classOf(database, *e.owned) : db::ClassColor{};
        return std::tuple{e.owned != nullptr, level, color, recruitable, stageCleared(user, *e.row)};
    };
    std::ranges::stable_sort(entries, std::greater{}, rank);
    return entries;
}

}  // namespace ms
