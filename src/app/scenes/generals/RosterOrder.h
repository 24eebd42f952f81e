#pragma once

#include <optional>
#include <vector>

#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/user/User.h"

namespace ms {

/// One card of the generals' hall: a general of the game, in the form that the player owns when he owns him.
struct RosterEntry {
    const db::Gun* row = nullptr;
    const Hero* owned = nullptr;
};

/// The hall's tabs: all generals first, then one for each seat kind.
inline constexpr SeatKind kRosterTabs[] = {SeatKind::mainGeneral, SeatKind::control, SeatKind::missile,
                                           SeatKind::machineGun, SeatKind::repair};

/// The cards of one tab in their order: owned ones by level and class, then those that can be recruited, then
/// those whose stage is cleared. No kind gives the tab of all generals.
std::vector<RosterEntry> rosterOf(const User& user, const Database& database, std::optional<SeatKind> kind);

/// Whether the card's stage has a star, or he needs none.
bool stageCleared(const User& user, const db::Gun& row);

}  // namespace ms
