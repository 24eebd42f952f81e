#include <gmock/gmock.h>

#include "app/common/Digits.h"
#include "app/common/Indicators.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/scenes/shared/GoodsIco.h"
#include "drive/Journey.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

template <class T>
std::vector<const T*> allUnder(const Node& root) {
    std::vector<const T*> found;
    std::vector<const Node*> open{&root};
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        if (const auto* hit = dynamic_cast<const T*>(node)) found.push_back(hit);
        for (const Node* child : node->children()) open.push_back(child);
    }
    return found;
}

std::vector<std::string> picturesOf(const Node& root) {
    std::vector<std::string> pictures;
    for (const Sprite* sprite : allUnder<Sprite>(root)) {
        if (sprite->picture()) pictures.push_back(sprite->picture()->path);
    }
    return pictures;
}

/// The lowest and highest edge of what a node draws, in the scene.
std::pair<double, double> heightsOf(const Node& root) {
    double low = 1e9;
    double high = -1e9;
    for (const Sprite* sprite : allUnder<Sprite>(root)) {
        const Rect box = sprite->boundsInScene();
        low = std::min(low, box.y);
        high = std::max(high, box.top());
    }
    return {low, high};
}

class ItemCells : public testing::Test {
protected:
    ItemCells() { journey.play("admin skip-tutorial \n admin unlock-all \n login 周公瑾 \n until scene MainScene"); }

    std::vector<const GoodsIco*> cellsUnder(const char* name) {
        std::vector<const GoodsIco*> cells;
        for (const Node* holder : allUnder<Node>(app.scene())) {
            if (holder->name() != name) continue;
            for (const GoodsIco* cell : allUnder<GoodsIco>(*holder)) cells.push_back(cell);
        }
        return cells;
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// Where a screen draws its cells without the slot, a currency is its picture alone and an item its quality frame,
// its icon and its stars.
TEST_F(ItemCells, CellsWithoutTheSlotShowCurrenciesAloneAndItemsFramedWithStars) {
    const struct {
        const char* play;
        const char* holder;
    } sites[] = {
        {"open ReadyScene \n until scene ReadyScene \n wait 1", "drop"},
        {"open SignInScene \n until scene SignInScene \n wait 1", "day"},
        {"open ExchangeShopScene \n until node forgePage \n tap nextPage \n until node stockTile \n wait 1",
         "stockTile"},
    };
    for (const auto& site : sites) {
        SCOPED_TRACE(site.holder);
        journey.play(site.play);
        const std::vector<const GoodsIco*> cells = cellsUnder(site.holder);
        ASSERT_FALSE(cells.empty());
        bool sawItem = false;
        for (const GoodsIco* cell : cells) {
            const std::vector<std::string> pictures = picturesOf(*cell);
            EXPECT_THAT(pictures, Not(Contains("data/common/hero_icon.png")));
            if (!cell->base()) {
                EXPECT_THAT(pictures, Not(Contains(HasSubstr("equipBg")))) << "a currency alone";
                continue;
            }
            sawItem = true;
            EXPECT_THAT(pictures, Contains(HasSubstr("data/common/equipBg")));
            if (cell->base()->star > 0) {
                EXPECT_THAT(pictures, Contains(StarLook::kRank));
            }
        }
        EXPECT_TRUE(sawItem);
    }
}

// A stock tile counts every item on the stack badge, a piece of equipment as well as a material.
TEST_F(ItemCells, StockTilesCountItemsOnTheirBadge) {
    journey.play("open ExchangeShopScene \n until node forgePage \n tap nextPage \n until node stockTile \n wait 1");
    const std::vector<const GoodsIco*> cells = cellsUnder("stockTile");
    ASSERT_FALSE(cells.empty());
    for (const GoodsIco* cell : cells) {
        if (!cell->base()) continue;
        EXPECT_THAT(picturesOf(*cell), Contains("data/bag/materialNumBg.png")) << cell->base()->name;
    }
}

// The recipe's ingredients hang their stars below the owned-over-needed digits, clear of them.
TEST_F(ItemCells, RecipeStarsHangBelowTheDigits) {
    journey.play("open EquipSynthesisScene \n until scene EquipSynthesisScene \n tap recipe1 \n wait 1");
    std::size_t checked = 0;
    for (const Node* node : allUnder<Node>(app.scene())) {
        if (node->name() != "ingredient") continue;
        const auto stars = allUnder<StarRow>(*node);
        const auto digits = allUnder<DigitPair>(*node);
        if (stars.empty() || digits.empty()) continue;
        EXPECT_LT(heightsOf(*stars.front()).second, heightsOf(*digits.front()).first + 1);
        ++checked;
    }
    EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace ms
