/*
 * Draws the player's ship with the battle's own classes: a battle map scaled to 0.62 takes one
 * Mother, built from the loadout of the current user.
 */
#include "app/scenes/shipyard/ShipView.h"

#include "app/battle/BattleContext.h"
#include "app/battle/Map.h"
#include "app/battle/ship/Mother.h"
#include "app/core/MyApp.h"
#include "app/rules/Loadouts.h"

namespace ms {
namespace {

constexpr double kScale = 0.62;

}  // namespace

ShipView::ShipView(MyApp& app) {
    auto& map = add<battle::Map>(battle::BattleContext{app.db(), app.user(), app.random()});
    map.setScale(kScale);
    map.addObj(std::make_unique<battle::Mother>(map, PublicMethod::makeLoadout(app.user()), false, false));
}

}  // namespace ms
