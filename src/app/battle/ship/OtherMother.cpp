/*
 * Fixes the base ship to `Side::opponent` and turns title updates into `updateHpOther`, skipped
 * when there is no host.
 */
#include "app/battle/ship/OtherMother.h"

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"

namespace ms::battle {

OtherMother::OtherMother(Map& map, const Loadout& side, bool inBattle)
    : Mother(map, side, inBattle, false, Side::opponent) {}

void OtherMother::updateTitle() {
    if (map->scene) map->scene->updateHpOther();
}

}  // namespace ms::battle
