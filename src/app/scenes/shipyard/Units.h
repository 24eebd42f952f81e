#pragma once

#include <string>

#include "app/db/Database.h"
#include "app/user/User.h"

// The mothership's six units as its screens show them, and the lookups that those screens share.

namespace ms::shipyard {

struct UnitLook {
    const char* icon;       ///< under data/motherUpgrade/, without ".png"
    const char* nameImage;  ///< under data/common/
    const char* statLabel;
    const char* typeWord;  ///< what the remould page says it improves
    const char* name;
};

const UnitLook& lookOf(PartKind part);
std::string iconOf(PartKind part);

/// Open when the active mothership's lock list marks its station.
bool isOpen(const User& user, PartKind part);
/// A stat as the screens print it: the control's share as a percentage, every figure to 14 digits.
std::string statText(PartKind part, double value);

/// Whether a remould variant of an open unit is ready to buy: cleared, not owned, and the feature open.
bool remouldReady(const User& user, const Database& database);

/// The name of the stage that the n-th campaign stage count stands for, or empty.
std::string stageCountName(const Database& database, int stageCount);
/// The name of a stage by its id, or empty.
std::string stageName(const Database& database, int stageId);

}  // namespace ms::shipyard
