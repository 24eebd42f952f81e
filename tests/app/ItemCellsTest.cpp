#include <gmock/gmock.h>

#include "app/common/Digits.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/rules/Bag.h"
#include "app/scenes/carnival/OpenServerScene.h"
#include "app/scenes/city/GiftCode.h"
#include "app/scenes/events/EventRowView.h"
#include "app/scenes/events/RechargeScene.h"
#include "app/scenes/missions/MissionOrder.h"
#include "app/scenes/shared/GoodsDetail.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/RewardPopup.h"
#include "app/scenes/signin/SignRewards.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

using db::EventType;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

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

bool hasQualityFrame(const Node& cell) {
    return std::ranges::any_of(picturesOf(cell),
                               [](const std::string& path) { return path.starts_with("data/common/equipBg"); });
}

bool onTheSlot(const Node& cell) {
    return std::ranges::count(picturesOf(cell), "data/common/hero_icon.png") > 0;
}

const Label* labelNamed(const Node& root, const char* name) {
    return dynamic_cast<const Label*>(root.find(name));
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

// The briefing's drops stand on the slot, and a drop that advances shows its recipe in the detail.
TEST_F(ItemCells, BriefingDropsStandOnTheSlotAndShowTheirAdvance) {
    journey.play("open ReadyScene \n until scene ReadyScene \n wait 1");
    const std::vector<const GoodsIco*> drops = cellsUnder("drop");
    ASSERT_FALSE(drops.empty());
    const GoodsIco* advancing = nullptr;
    for (const GoodsIco* drop : drops) {
        EXPECT_TRUE(onTheSlot(*drop));
        const db::Equip* row = drop->base() ? app.db().equip.find(drop->base()->code) : nullptr;
        if (row && !row->cost.empty() && !row->next.empty() && row->next != "nil") advancing = drop;
    }
    ASSERT_NE(advancing, nullptr);
    const Vec2 at = advancing->boundsInScene().center();
    journey.play(fmt::format("tap {} {} \n wait 1", at.x, at.y));
    EXPECT_NE(app.scene().find("advanceStrip"), nullptr);
}

// Gear that does not advance says so on the max-level plate.
TEST_F(ItemCells, GearThatDoesNotAdvanceSaysSoOnTheMaxLevelPlate) {
    const auto last = std::ranges::find_if(
        app.db().equip, [](const db::Equip& row) { return row.next.empty() || row.next == "nil" || row.cost.empty(); });
    ASSERT_NE(last, app.db().equip.end());
    const GoodsDetail detail(app, Reward::equipment(last->code, 1));
    const auto* plate = dynamic_cast<const Sprite*>(detail.find("noAdvance"));
    ASSERT_TRUE(plate && plate->picture());
    EXPECT_EQ(plate->picture()->path, "data/common/maxLv.png");
    EXPECT_TRUE(std::ranges::any_of(allUnder<Label>(detail),
                                    [](const Label* label) { return label->shownText() == "无需进阶"; }));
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

// Owned, slash and needed stand 19 px apart, each centred in its cell, whatever each picture's width.
TEST_F(ItemCells, OwnedOverNeededStepsNineteenPerCharacter) {
    journey.play("open EquipSynthesisScene \n until scene EquipSynthesisScene \n tap recipe1 \n wait 1");
    const Node* digits = app.scene().find("ownedOverNeeded");
    ASSERT_NE(digits, nullptr);
    const auto& characters = digits->children();
    ASSERT_GE(characters.size(), 3u);
    for (std::size_t i = 1; i < characters.size(); ++i) {
        EXPECT_DOUBLE_EQ(characters[i]->position().x - characters[i - 1]->position().x, 19) << i;
    }
}

// A currency has no quality: each list stands it on the standard slot or shows its picture alone, as it gives.
TEST_F(ItemCells, EachRewardListGivesItsCurrenciesTheirOwnLook) {
    const Reward experience{RewardKind::playerExp, {}, 30};
    const struct {
        const char* site;
        RewardOptions options;
        Reward reward;
        bool slot;
    } popups[] = {
        {"mission claim", claimPopup(), Reward::gold(500), true},
        {"mission claim's experience", claimPopup(), experience, false},
        {"carnival", carnivalRewardPopup(), Reward::diamond(50), true},
        {"recharge events", eventClaimPopup(EventType::vipGift), Reward::gold(500), true},
        {"meal energy", eventClaimPopup(EventType::mealEnergy), Reward::energy(60), false},
        {"sign-in day", dayRewardPopup(), Reward::gold(500), false},
        {"sign-in box", boxRewardPopup(false), Reward::diamond(20), false},
    };
    for (const auto& popup : popups) {
        SCOPED_TRACE(popup.site);
        const Node* cell = showRewards(app, {popup.reward}, popup.options).find("reward");
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(hasQualityFrame(*cell));
        EXPECT_EQ(onTheSlot(*cell), popup.slot);
    }

    // The rebate's strip shows gold and diamonds alone, the threshold pages' on a small slot, whichever the row holds.
    for (const auto& [type, slot] : {std::pair{EventType::rechargeRebate, false}, {EventType::vipGift, true}}) {
        SCOPED_TRACE(static_cast<int>(type));
        std::size_t seen = 0;
        for (EventRow row : eventRows(type, app.user(), app.db())) {
            row.look.strip.push_back(Reward::gold(100));
            const EventRowView view(app, row);
            for (const GoodsIco* cell : allUnder<GoodsIco>(view)) {
                if (cell->reward().isItem()) continue;
                EXPECT_FALSE(hasQualityFrame(*cell));
                EXPECT_EQ(onTheSlot(*cell), slot);
                ++seen;
            }
        }
        EXPECT_GT(seen, 0u);
    }
}

// A cell asked for nothing is the standard one: slot, quality frame, the name plate at 18 and the stack badge.
TEST_F(ItemCells, ACellAskedForNothingIsTheStandardNamedCell) {
    const db::Material& row = *app.db().material.begin();
    const MaterialStack stack{.materialId = row.id, .materialCode = row.code, .materialNum = 5};
    const GoodsIco& cell = app.scene().add<GoodsIco>(app, stack);
    const std::vector<std::string> pictures = picturesOf(cell);
    EXPECT_TRUE(onTheSlot(cell));
    EXPECT_TRUE(hasQualityFrame(cell));
    EXPECT_THAT(pictures, Contains("data/common/iconBg.png"));
    EXPECT_THAT(pictures, Contains("data/bag/materialNumBg.png"));
    const Label* name = labelNamed(cell, "name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), cell.base()->name);
    EXPECT_EQ(name->style().size, 18);

    // The compact style has no plate: a name there only lowers a material's star row.
    const GoodsIco& compact = app.scene().add<GoodsIco>(app, stack, GoodsStyle{.compact = true});
    EXPECT_EQ(compact.find("name"), nullptr);
}

// The gift code's names read in pale gold; the sign-in's today panel writes its amount bare.
TEST_F(ItemCells, GiftNamesAndTheSignInAmountFollowTheirScreens) {
    const db::Material& material = *app.db().material.begin();
    showGiftGood(app, fmt::format(R"({{"mate": [[{}, 5]], "gold": 100}})", material.id));
    const Node* popup = app.scene().find("rewards");
    ASSERT_NE(popup, nullptr);
    const Label* name = labelNamed(*popup, "name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->style().color, (Color{254, 234, 175}));

    journey.play("tap rewards/close \n open SignInScene \n until scene SignInScene \n wait 1");
    const Label* today = labelNamed(app.scene(), "todayAmount");
    ASSERT_NE(today, nullptr);
    EXPECT_FALSE(today->text().empty());
    EXPECT_FALSE(today->text().starts_with("x")) << today->text();

    // Each box wears its own picture, and neither the day tiles nor today's panel sit on a board.
    for (int box = 1; box <= 5; ++box) {
        const Node* button = app.scene().find(fmt::format("box{}", box));
        ASSERT_NE(button, nullptr);
        EXPECT_THAT(picturesOf(*button), testing::Contains(fmt::format("data/sign/box{}.png", box)));
    }
    const Node* day = app.scene().find("day");
    ASSERT_NE(day, nullptr);
    EXPECT_TRUE(allUnder<Board>(*day).empty());
    EXPECT_TRUE(allUnder<Board>(*today->parent()).empty());
}

// Worn gear carries its wearer's name wherever the standard cell stands, slot or not; the general's own slot box
// draws the frame, picture and stars alone on its slot button.
TEST(WornItemCells, TheWearersNameShowsOnStandardCellsButNotOnTheSlotBox) {
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
    journey.play("admin skip-tutorial \n admin unlock-all \n admin top-gear \n login 孙仲谋 \n until scene MainScene");
    const auto worn = std::ranges::find_if(app.user().gunEquip, [&](const EquipItem& item) {
        return PublicMethod::wearerOf(app.user(), item.index).has_value();
    });
    ASSERT_NE(worn, app.user().gunEquip.end());
    const auto wornMark = [](const Node& cell) {
        return std::ranges::count(picturesOf(cell), "data/intensify/gunName.png") > 0;
    };
    EXPECT_TRUE(wornMark(app.scene().add<GoodsIco>(app, *worn)));
    EXPECT_TRUE(wornMark(app.scene().add<GoodsIco>(app, *worn, GoodsStyle{.background = false})));
    EXPECT_FALSE(wornMark(app.scene().add<GoodsIco>(app, *worn, GoodsStyle{.compact = true})));

    const Hero& wearer = *app.user().findHero(*PublicMethod::wearerOf(app.user(), worn->index));
    const std::string name = app.db().gunsRes.at(app.db().guns.at(wearer.id).resCode).name;
    journey.play("open EnlistScene \n until scene EnlistScene \n tap " + name + " \n until node slotBox \n wait 1");
    std::size_t slots = 0;
    for (const GoodsIco* cell : allUnder<GoodsIco>(*app.scene().find("slotBox"))) {
        EXPECT_TRUE(hasQualityFrame(*cell));
        EXPECT_FALSE(onTheSlot(*cell));
        EXPECT_FALSE(wornMark(*cell));
        ++slots;
    }
    EXPECT_GT(slots, 0u);
}

}  // namespace
}  // namespace ms
