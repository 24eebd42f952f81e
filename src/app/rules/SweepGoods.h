#pragma once

#include <vector>

#include "app/db/Database.h"
#include "app/net/messages/Results.h"
#include "app/user/Possessions.h"

namespace ms::PublicMethod {

/// What a repeated sweep brought, as the result box lays it out: the materials in bag stacks, then each piece of
/// equipment as it was made.
struct SweepItem {
    std::vector<MaterialStack> item;
    std::vector<EquipItem> equip;
};

/// Only the materials and equipment that the tables know are kept.
SweepItem sweepItemOf(const Database& database, const msg::SweepChapterResult& result);

}  // namespace ms::PublicMethod
