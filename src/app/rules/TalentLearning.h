#pragma once

#include "app/db/Database.h"
#include "app/user/User.h"

namespace ms::db {
struct TalentRow;
}

/// Whether a talent point may be learnt, and what a reset costs: the talent screen and the server ask alike.
namespace ms::PublicMethod {

inline constexpr int kTalentResetDiamonds = 10;  ///< for each spent point

/// What keeps a talent from its next point.
enum class TalentBlock { none, level, prerequisite, capped, noPoints };

/// 0 for a talent with no entry.
int talentPoints(const Talents& learnt, int talentId);
bool prerequisiteMet(const Talents& learnt, const db::TalentRow& row);
/// The row of the talent that must come first; null for none, or for one that no row holds.
const db::TalentRow* prerequisiteOf(const Database& database, const db::TalentRow& row);
/// In the order the screen reports them: level, then prerequisite, then cap, then points.
TalentBlock talentBlock(const User& user, const db::TalentRow& row);
int spentTalentPoints(const User& user);
int talentResetPrice(const User& user);

}  // namespace ms::PublicMethod
