#pragma once

#include "app/db/Database.h"
#include "app/db/ShopRows.h"

namespace ms::PublicMethod {

/// The privileges of a VIP level, as in `judgeVipCond(database, user.vipLv).chestTime`. One that the level does not
/// open reads as 0, and so do all of a level that the table lacks.
db::Vip judgeVipCond(const Database& database, int vipLv);
/// The level that a total of recharged diamonds reaches.
int vipLevelFor(const Database& database, int rechargeDiamond);

}  // namespace ms::PublicMethod
