/*
 * Decides which items a general may wear and which worn items can be advanced. The general's row
 * and grade give the required codes, one for each slot, and getAllDownEquip widens each distinct
 * code into a line of codes accepted in its place. Worn and spare items are then matched against
 * those lines, never against the required code alone. The advance checks look at the item's next
 * code and its cost instead, and judgeEquipStar counts the worn items that pass.
 */
#include "app/rules/EquipRules.h"

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/rules/Bag.h"
#include "engine/base/OneBased.h"

namespace ms {

bool WearableLine::holds(std::string_view code) const {
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace ms

namespace ms::PublicMethod {
namespace {

// The first line that holds the code wins. The pointer leads into `lines`, which must outlive it.
const WearableLine* lineOf(const WearableLines& lines, std::string_view code) {
    const auto line = std::ranges::find_if(lines, [&](const WearableLine& each) { return each.holds(code); });
    return line == lines.end() ? nullptr : &*line;
}

void countOnce(std::vector<CodeCount>& counts, const std::string& code) {
    const auto found = std::ranges::find(counts, code, &CodeCount::code);
    if (found == counts.end()) {
        counts.push_back({code, 1});
    } else {
        ++found->sum;
    }
}

}  // namespace

const EquipItem* getPartEquip(const User& user, const Hero& hero, int slot) {
    const WornItems slots = user.wornBy(hero.index);
    // Slots count from 1 here, whereas fitsSlot takes them from 0.
    const int* itemIndex = findNth(slots, slot);
    return itemIndex ? user.findItem(*itemIndex) : nullptr;
}

std::span<const std::string> requiredEquip(const Database& database, const Hero& hero) {
    const db::Gun* row = database.guns.find(hero.id);
    const auto* required = row ? findNth(row->equip, hero.gradeIndex) : nullptr;
    // An unknown general or a grade without a list gives an empty span, so callers need no check
    // of their own. Otherwise the span views the database row and copies nothing.
    if (!required) return {};
    return *required;
}

WearableLines getAllDownEquip(const Database& database, const Hero& hero) {
    WearableLines lines;
    // Repeats are merged first, so a code required in two slots yields one line.
    for (const CodeCount& required : getAlikeEquip(requiredEquip(database, hero))) {
        const db::Equip* row = database.equip.find(required.code);
        if (!row) continue;
        // The line takes what stands before the required code, which is then appended: from A, B,
        // C, D with C required it becomes A, B, C. If the row's list lacks the code, the whole
        // list is taken.
        WearableLine line{required.code, {row->equipLine.begin(), std::ranges::find(row->equipLine, required.code)}};
        line.codes.push_back(required.code);
        lines.push_back(std::move(line));
    }
    return lines;
}

bool fitsSlot(const Database& database, const Hero& hero, int slot, const EquipItem& item) {
    const std::span<const std::string> required = requiredEquip(database, hero);
    if (slot < 0 || slot >= std::ssize(required)) return false;
    for (const WearableLine& line : getAllDownEquip(database, hero)) {
        // The slot's required code picks the line, so a lower item of that line fits as well.
        if (line.required == required[slot]) return line.holds(item.equipCode);
    }
    return false;
}

std::vector<CodeCount> getAlikeEquip(std::span<const std::string> codes) {
    std::vector<CodeCount> counts;
    for (const std::string& code : codes) countOnce(counts, code);
    return counts;
}

std::vector<std::string> wornCodes(const User& user, const Hero& hero) {
    std::vector<std::string> codes;
    for (const int itemIndex : user.wornBy(hero.index)) {
        if (const EquipItem* item = user.findItem(itemIndex)) codes.push_back(item->equipCode);
    }
    return codes;
}

std::vector<CodeCount> getWear(const User& user, const Hero& hero, const WearableLines& lines) {
    std::vector<CodeCount> counts;
    for (const std::string& code : wornCodes(user, hero)) {
        // A worn item counts under the code its line requires: A and C worn on the line of C give
        // C twice. Items on no line are left out.
        if (const WearableLine* line = lineOf(lines, code)) countOnce(counts, line->required);
    }
    return counts;
}

bool allowWear(const User& user, const Database& database, const Hero& hero, const EquipItem& item) {
    const WearableLines lines = getAllDownEquip(database, hero);
    const std::vector<CodeCount> worn = getWear(user, hero, lines);
    // Nothing counted against any line yet: every item may go on.
    if (worn.empty()) return true;
    const WearableLine* line = lineOf(lines, item.equipCode);
    if (!line) return false;
    const auto onLine = std::ranges::find(worn, line->required, &CodeCount::code);
    // The line has room while fewer of its items are worn than slots require its code. With C
    // required twice, one worn A still leaves a place, and two worn items fill it.
    return onLine == worn.end() || onLine->sum < std::ranges::count(requiredEquip(database, hero), line->required);
}

const EquipItem* judgeBestEquip(const User& user, const Database& database, const Hero& hero,
                                std::span<const EquipItem* const> candidates) {
    for (const EquipItem* item : candidates) {
        // The first item that passes is returned, so the order of the candidates is the order of
        // preference.
        if (!judgeIsEquip(user, *item) && allowWear(user, database, hero, *item)) return item;
    }
    return nullptr;
}

const EquipItem* isCanWear(const User& user, const Database& database, const Hero& hero) {
    const WearableLines lines = getAllDownEquip(database, hero);
    std::vector<const EquipItem*> candidates;
    for (const EquipItem& item : user.gunEquip) {
        // This filter is needed because allowWear accepts any item while nothing worn counts
        // against a line.
        if (lineOf(lines, item.equipCode)) candidates.push_back(&item);
    }
    const auto colorOf = [&](const EquipItem* item) {
        const db::Equip* row = database.equip.find(item->equipCode);
        return row ? row->color : 0;
    };
    // The sort is stable, so items of equal color keep their bag order. Those without a row rank
    // as color 0.
    std::ranges::stable_sort(candidates, std::greater{}, colorOf);
    return judgeBestEquip(user, database, hero, candidates);
}

bool gunsGrade(const Database& database, const Hero& hero, const db::Equip& row) {
    const db::Gun* general = database.guns.find(hero.id);
    if (!general || !database.equip.contains(row.next)) return false;
    // Earlier grades count too: at grade 3, a next code required at grade 1 is enough. The second
    // bound keeps nth inside the list when the general's grade exceeds it.
    for (int grade = 1; grade <= hero.gradeIndex && grade <= std::ssize(general->equip); ++grade) {
        if (std::ranges::count(nth(general->equip, grade), row.next) > 0) return true;
    }
    return false;
}

int equipmentRisingRtar(const User& user, const Hero& hero, std::string_view equipCode) {
    const auto isSpare = [&](const EquipItem& item) {
        // An item nobody wears falls back to this general's own index and so counts, as does one
        // he wears himself; one worn by another general does not.
        return item.equipCode == equipCode && wearerOf(user, item.index).value_or(hero.index) == hero.index;
    };
    return static_cast<int>(std::ranges::count_if(user.gunEquip, isSpare));
}

bool equipIsUpStar(const User& user, const Database& database, const Hero& hero, const db::Equip& row) {
    const auto isCovered = [&](const db::Ingredient& need) {
        // A code found among the materials is counted over the stacks, any other as equipment.
        const bool isMaterial = database.material.contains(need.code);
        const int held =
            isMaterial ? getMaterialNum(user, database, need.code) : equipmentRisingRtar(user, hero, need.code);
        return held >= need.count;
    };
    // all_of is true for an empty list, so an equipment without a cost has to be ruled out first.
    return !row.cost.empty() && std::ranges::all_of(row.cost, isCovered);
}

AdvanceCheck checkEquipAdvanced(const User& user, const Database& database, const Hero& hero, const EquipItem& item) {
    const db::Equip* row = database.equip.find(item.equipCode);
    if (!row || !gunsGrade(database, hero, *row)) return {};
    // `allowed` without `canAdvance` means that the grade permits the step and only ingredients
    // are short.
    return {.canAdvance = equipIsUpStar(user, database, hero, *row), .allowed = true};
}

int judgeEquipStar(const User& user, const Database& database) {
    int ready = 0;
    for (const auto& [index, hero] : user.heros) {
        for (const int itemIndex : user.wornBy(index)) {
            const EquipItem* item = user.findItem(itemIndex);
            // Each item is checked against the full stock, so two items that need the same
            // ingredients can both be counted.
            if (item && checkEquipAdvanced(user, database, hero, *item).canAdvance) ++ready;
        }
    }
    return ready;
}

}  // namespace ms::PublicMethod
