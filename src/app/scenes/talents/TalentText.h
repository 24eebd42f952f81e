#pragma once

#include <string>

namespace ms::db {
struct TalentRow;
}

namespace ms {

/// The talent's value with so many points, after its unit: "机枪伤害9", "射速提升3%", or the unit and 0 for none.
/// A value with a fraction is a share and shows as a percentage. Empty past the talent's cap.
std::string talentValueText(const db::TalentRow& row, int points);

}  // namespace ms
