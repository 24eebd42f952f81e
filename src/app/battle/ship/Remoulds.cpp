/*
 * Starts from a copy of the ship row's art and replaces the fields of each part whose remould
 * variant is in use. Gun, battery and repair take their skins from the variant's own art alone.
 * Head and hull also need a second art, which `secondArt` looks up by ship type, station and
 * variant.
 */
#include "app/battle/ship/Remoulds.h"

#include "app/db/Database.h"

namespace ms::battle {

namespace {

/// The second resource of a remould variant, for the parts that take two.
const db::ShipArt* secondArt(const Database& db, int shipType, Station part, int variant) {
    for (const db::ShipRemould& remould : db.shipRemould) {
        if (remould.ship != shipType || remould.part != part) continue;
        // For variant 12 an entry {12, 40} leads to art 40. The first remould of this ship and
        // part settles the matter: without such an entry the result is null.
        for (const std::vector<int>& res : remould.res)
            if (res.size() >= 2 && res[0] == variant) return db.motherRes.find(res[1]);
        return nullptr;
    }
    return nullptr;
}

}  // namespace

db::ShipArt remouldedArt(const Database& db, const db::MotherShip& row, const Loadout& side) {
    db::ShipArt art = row.res;
    auto variantOf = [&](PartKind kind) -> const db::ShipArt* {
        // Zero stands for no variant and leaves the row's fields as they are.
        const int variant = side.base[kind].activeVariant();
        return variant ? db.motherRes.find(variant) : nullptr;
    };
    if (const db::ShipArt* gun = variantOf(PartKind::machineGun)) {
        art.gun = gun->gun;
        art.gunPos = gun->gunPos;
    }
    if (const db::ShipArt* battery = variantOf(PartKind::missile)) art.p = battery->p;
    if (const db::ShipArt* head = variantOf(PartKind::control)) {
        if (const db::ShipArt* station =
                secondArt(db, row.type, Station::control, side.base[PartKind::control].activeVariant())) {
            art.head = head->head;
            art.headPos = head->headPos;
            art.mc = station->mc;
        }
    }
    if (const db::ShipArt* repair = variantOf(PartKind::repair)) art.repair = repair->repair;
    if (const db::ShipArt* body = variantOf(PartKind::hull)) {
        if (const db::ShipArt* turret =
                secondArt(db, row.type, Station::hull, side.base[PartKind::hull].activeVariant())) {
            art.body = body->body;
            art.lt = turret->lt;
            art.ltPos = turret->ltPos;
        }
    }
    return art;
}

}  // namespace ms::battle
