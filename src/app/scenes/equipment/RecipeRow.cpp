/*
 * Lays out one recipe as a centred row of icons and works out, while building it, whether the
 * player holds enough of each ingredient. The constructor places the ingredients through
 * addIngredient, which narrows covered_ with each one, then sums the gold. Holdings are read once,
 * at construction, so a change in the bag needs a new row; affordable() instead compares the
 * player's money at each call.
 */
#include "app/scenes/equipment/RecipeRow.h"

#include "app/common/Digits.h"
#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/rules/Bag.h"
#include "app/rules/Forge.h"
#include "app/scenes/equipment/GoldRow.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"

namespace ms {
namespace {

constexpr double kIconScale = 0.8;
constexpr double kGoldY = -90;
// On the frame's lower edge, where a material shows its own.
constexpr double kCountY = (GoodsIco::kDigitsY - GoodsIco::kSide / 2) * kIconScale;
constexpr Color kShort{249, 46, 32};

}  // namespace

RecipeRow::RecipeRow(MyApp& app, std::span<const db::Ingredient> recipe, const ItemsHeld& itemsHeld, Layout layout)
    : app_(app) {
    setName("recipe");
    const double step = layout.firstRightmost ? -layout.spacing : layout.spacing;
    // The offset centres the row: three ingredients at spacing 95 with the first rightmost give a
    // step of -95, so x runs 95, 0, -95.
    double x = -(static_cast<double>(recipe.size()) - 1) * step / 2;
    for (const db::Ingredient& need : recipe) {
        addIngredient(need, x, itemsHeld, layout);
        x += step;
    }
    // Set before the early return, because gold() and affordable() must also work for a layout
    // that hides the gold row.
    gold_ = PublicMethod::recipeGold(recipe);
    if (!layout.gold) return;
    add<GoldRow>(GoldRow::Look{}).named("recipeGold").at(0, kGoldY).show(gold_, affordable());
}

void RecipeRow::addIngredient(const db::Ingredient& need, double x, const ItemsHeld& itemsHeld, const Layout& layout) {
    if (layout.backdrop) add<Sprite>("data/common/hero_icon.png").at(x, 0).setScale(kIconScale);
    const bool isItem = app_.db().equip.contains(need.code);
    const GoodsStyle compact{.name = false,
                             .amount = isItem ? GoodsAmount::none : GoodsAmount::ownedOverNeeded,
                             .background = false,
                             .compact = true};
    const Reward shown = isItem ? Reward::equipment(need.code, need.count) : Reward::material(need.code, need.count);
    GoodsIco& icon = add<GoodsIco>(app_, shown, compact).named("ingredient").at(x, 0);
    icon.setScale(kIconScale);
    // The handler is looked up at the tap, so it can be attached after the row is built.
    icon.onTap([this, shown] {
        if (onIngredient_) onIngredient_(shown);
    });
    const int held = isItem ? itemsHeld(need.code) : PublicMethod::getMaterialNum(app_.user(), app_.db(), need.code);
    // A spare piece of an item will do, whatever the count shown beside it.
    const bool enough = isItem ? held > 0 : held >= need.count;
    // One lacking ingredient keeps it false for the whole recipe; an empty recipe leaves it true.
    covered_ = covered_ && enough;
    if (!isItem) return;
    add<DigitPair>(held, need.count).named("heldOverNeeded").at(x, kCountY).setScale(kIconScale);
    if (held > 0) return;
    auto& plate = add<Sprite>("data/common/iconBg.png").at(x, 0);
    plate.add<Label>("数量不足", style::body.sized(layout.shortSize).colored(kShort)).at(plate.center());
}

RecipeRow& RecipeRow::onIngredient(std::function<void(const Reward&)> handler) {
    onIngredient_ = std::move(handler);
    return *this;
}

bool RecipeRow::affordable() const {
    return app_.user().money >= gold_;
}

}  // namespace ms
