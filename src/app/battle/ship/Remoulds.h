#pragma once

#include "app/db/ShipRows.h"
#include "app/user/Loadout.h"

namespace ms {
class Database;
}

namespace ms::battle {

/// A ship's art with the skins of the remould variants in use; the row itself is never changed. A part that takes
/// two resources keeps the row's art unless both are found.
db::ShipArt remouldedArt(const Database& db, const db::MotherShip& row, const Loadout& side);

}  // namespace ms::battle
