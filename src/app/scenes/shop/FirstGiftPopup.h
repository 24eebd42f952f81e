#pragma once

#include <optional>
#include <vector>

#include "app/common/Panel.h"
#include "app/db/Reward.h"

namespace ms {

class GoodsIco;
class MyApp;

/// The gift's two tiles: the panel's hexagons, from the table, and the popup's circles, from what was given.
enum class GiftTile { hexagon, circle };

/// One reward of the gift: items with their name and, equipment alone, their stars; materials and currencies with
/// "x" and their amount in digit pictures. A hexagon frames an item by its quality and shows a currency's icon alone.
GoodsIco& addGiftTile(Node& parent, MyApp& app, const Reward& reward, GiftTile tile);

/// One reward of the first-recharge gift and the slot that the server names for it, counted from 1.
struct PlacedReward {
    Reward reward;
    int place = 0;
};

/// Where a gift of `count` entries puts the entry of `place`: six or more stand half on a first line and the rest on
/// a second (the second takes the odd one), five or fewer on one line; a line's slots are centred 150 apart. None
/// for a place that has no slot.
std::optional<Vec2> firstGiftSlot(int count, int place);

/// What the first recharge brought, each entry in the slot that its place names.
class FirstGiftPopup final : public NodeOf<FirstGiftPopup, Panel> {
public:
    FirstGiftPopup(MyApp& app, const std::vector<PlacedReward>& gift);

private:
    void addCelebration(Vec2 at);
};

}  // namespace ms
