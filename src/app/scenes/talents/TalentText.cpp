/*
 * Formats a talent's value as a plain number or a percentage.
 */
#include "app/scenes/talents/TalentText.h"

#include <cmath>

#include "app/db/SkillRows.h"
#include "app/rules/Numbers.h"

namespace ms {

std::string talentValueText(const db::TalentRow& row, int points) {
    if (points > row.levelCap) return {};
    if (points <= 0) return row.unit + "0";
    // Rounding comes first so that floating-point noise can't turn a whole 9 into a percentage;
    // 0.03 becomes "3%".
    const double value = roundTo14Digits(valueAtLevel(row.acton, points));
    if (value == std::floor(value)) return row.unit + numberText(value);
    return row.unit + numberText(value * 100) + "%";
}

}  // namespace ms
