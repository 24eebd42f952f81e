/*
 * Filters the monster layer down to those that may be shot, then keeps the closest to the origin.
 */
#include "app/battle/stage/AutoAim.h"

#include "app/battle/Map.h"
#include "app/battle/monster/Monster.h"
#include "app/db/MonsterRows.h"

namespace ms::battle {
namespace {

bool aimable(const Monster& monster) {
    const db::Monster& row = monster.row();
    if (monster.death || monster.untouchabled) return false;
    if (row.type == db::MonsterType::timedObject || row.campType == db::CampType::protected_) return false;
    // The centre alone counts, edges included: a monster partly in view with its centre off the
    // screen is passed over.
    const Vec2 centre = monster.shapeCenter();
    return centre.x >= 0 && centre.x <= screen::width && centre.y >= 0 && centre.y <= screen::height;
}

}  // namespace

std::optional<Vec2> autoAimTarget(const Map& map, Vec2 origin, bool spareRebounding) {
    std::optional<Vec2> best;
    double nearest = 0;
    for (const Handle<Actor>& handle : map.layer(Layer::monster)) {
        const auto* monster = dynamic_cast<const Monster*>(handle.get());
        if (!monster || !aimable(*monster) || (spareRebounding && monster->isRebound())) continue;
        const Vec2 centre = monster->shapeCenter();
        const double distance =
            (centre.x - origin.x) * (centre.x - origin.x) + (centre.y - origin.y) * (centre.y - origin.y);
        // Squared distances are enough to compare: from (0, 0), centres at (30, 40) and (60, 0)
        // give 2500 and 3600, so the first wins.
        if (!best || distance < nearest) {
            best = centre;
            nearest = distance;
        }
    }
    return best;
}

}  // namespace ms::battle
