/*
 * Holds the fixed table of the city's tappable places and answers which of them lies under a
 * point. Areas are stored in the coordinates of their own layer, so a lookup first shifts them by
 * that layer's share of the near layer's offset. Both the hit test and `onScreen` go through the
 * same shift, which keeps what is tapped and what is pointed at in agreement.
 */
#include "app/scenes/city/Buildings.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace ms::city {
namespace {

// The order decides where areas overlap. With no scroll, the point (1320, 190) lies in both the
// intensify and the arena areas, and intensify wins because it comes first.
constexpr Building kBuildings[] = {
    {Site::goldMine, "goldHole", Layer::near, {120, 285, 160, 310}, Feature::goldMine, "mother", "GoldHoleScene"},
    {Site::expedition, "expedition", Layer::near, {1190, 1355, 384, 539}, Feature::expedition, "", "ExpeditionScene"},
    {Site::endless, "endless", Layer::far, {366, 716, 503, 633}, Feature::endless, "endless", "EndlessScene"},
    {Site::generals, "gamble", Layer::near, {392, 553, 248, 414}, {}, "enlist", "EnlistScene"},
    {Site::team, "team", Layer::near, {670, 849, 40, 190}, {}, "team", "TeamScene"},
    {Site::campaign, "start", Layer::near, {947, 1081, 21, 272}, {}, "start", "SelectScene"},
    {Site::mothership,
     "base",
     Layer::near,
     {761, 955, 312, 545},
     Feature::motherUpgrade,
     "mother",
     "MotherShipUpgradeScene"},
    {Site::summoning, "equipLottery", Layer::near, {444, 582, 35, 204}, Feature::draws, "", "LotteryScene"},
    {Site::intensify,
     "equipIntensify",
     Layer::near,
     {1160, 1338, 170, 320},
     Feature::intensify,
     "mother",
     "EquipIntensifyScene"},
    {Site::synthesis, "equipCompound", Layer::near, {1560, 1738, 210, 370}, {}, "", "EquipSynthesisScene"},
    {Site::exchangeShop,
     "equipCreate",
     Layer::near,
     {1726, 1848, 30, 205},
     Feature::exchangeShop,
     "equipShop",
     "ExchangeShopScene"},
    {Site::legion, "army", Layer::middle, {1272, 1618, 434, 548}, {}, "", ""},
    {Site::arena, "secongNoNone", Layer::near, {1312, 1580, 48, 212}, Feature::arena, "", "UnparalleledReadyScene"},
    {Site::head, "", Layer::screen, {11, 115, 615, 702}, Feature::talents, "faceID", "GeniusScene"},
};

// An offset of -400 gives -20 for the far layer, -200 for the middle one and -400 for the near
// one; what belongs to the screen stays put.
double shiftOf(Layer layer, double nearOffset) {
    switch (layer) {
        case Layer::far: return nearOffset * kFarShare;
        case Layer::middle: return nearOffset * kMiddleShare;
        case Layer::near: return nearOffset;
        case Layer::screen: break;
    }
    return 0;
}

}  // namespace

std::span<const Building> buildings() {
    return kBuildings;
}

const Building& building(Site site) {
    const auto found = std::ranges::find(kBuildings, site, &Building::site);
    // A site without a row is a mistake in the table, so it throws instead of returning a
    // stand-by.
    if (found == std::end(kBuildings)) throw Error("no building for site {}", static_cast<int>(site));
    return *found;
}

Area onScreen(const Building& building, double nearOffset) {
    return building.area.shifted(shiftOf(building.layer, nearOffset));
}

// Null when the point is on no building. Otherwise the pointer is into the static table and stays
// valid.
const Building* buildingAt(Vec2 point, double nearOffset) {
    const auto holds = [&](const Building& building) { return onScreen(building, nearOffset).contains(point); };
    const auto found = std::ranges::find_if(kBuildings, holds);
    return found == std::end(kBuildings) ? nullptr : &*found;
}

}  // namespace ms::city
