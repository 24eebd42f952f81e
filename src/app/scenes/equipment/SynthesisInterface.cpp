/*
 * Shows one item at a time, with either the recipe that makes it or the stages that drop it, and
 * keeps the path walked so far in goods_. Every move goes through selectIcon, which cuts the path
 * to the chosen entry and rebuilds both the chain and the content from it. A tapped ingredient is
 * first pushed onto goods_ and then selected; a tapped chain icon selects an earlier entry. The
 * synthesis button sends a request and reports its success through onSynthesised, without
 * redrawing anything itself.
 */
#include "app/scenes/equipment/SynthesisInterface.h"

#include <algorithm>

#include "app/common/Button.h"
#include "app/common/DragList.h"
#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/Equipment.h"
#include "app/rules/Forge.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/StageNavigation.h"
#include "app/scenes/campaign/ReadyScene.h"
#include "app/scenes/equipment/RecipeRow.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr double kChainY = 200;
constexpr double kChainGap = 108;
constexpr double kChainScale = 0.5;
// Entry 0 stands at -480 / 2 + 60 = -180, and with the gap of 108 the next ones follow at -72 and
// 36.
constexpr double kChainStartX = -SynthesisInterface::kSize.width / 2 + 60;
constexpr Vec2 kContentAt{0, -45};
constexpr double kItemY = 60;
constexpr double kNameAbove = 62;
constexpr double kItemScale = 0.8;
constexpr double kStarPitch = 25;
constexpr double kRecipeY = -60;
constexpr double kButtonY = -205;
constexpr Color kElite{255, 0, 0};
constexpr Size kStageList{428, 178};
constexpr Size kStageRow{428, 48};
constexpr double kStageListY = -20;
constexpr const char* kNoGold = "大人！你的金币不够！无法继续！";

}  // namespace

SynthesisInterface::SynthesisInterface(MyApp& app, const db::Item& item) : app_(app) {
    setName("synthesisInterface");
    add<NineSlice>("data/common/generalbg3.png", kSize.width, kSize.height);
    // Only the content area and the chain keep a tap from closing it; the frame around them does not.
    background_ = add<Sprite>("data/SynthesisInterface/obtainBg.png").at(kContentAt);
    background_->swallowTouches();
    chain_ = add<Node>();
    content_ = add<Node>();
    // Only the address is kept, here and for later entries, so the item rows must outlive this
    // panel.
    goods_.push_back(&item);
    // Comes last, since it draws into the background, chain and content nodes made above.
    selectIcon(1);
}

// Equipment is searched before materials, so a code present in both tables gives the equipment
// row. The result is null when neither has it.
const db::Item* SynthesisInterface::definition(const std::string& code) const {
    if (const db::Equip* row = app_.db().equip.find(code)) return row;
    return app_.db().material.find(code);
}

void SynthesisInterface::selectIcon(std::size_t entry) {
    // Entries count from 1. Together with this check the resize below can only shorten the path,
    // so it never fills goods_ with null pointers, and goods_.back() is valid afterwards. With
    // three entries, choosing 1 leaves one, choosing 3 keeps them all, and 0 or 4 changes nothing.
    if (entry < 1 || entry > goods_.size()) return;
    goods_.resize(entry);
    selectIndex_ = entry;
    showChain();
    content_->removeChildren();
    const db::Item& item = *goods_.back();
    // A recipe takes precedence: an item that has both a recipe and drop stages shows the recipe
    // alone.
    const bool recipe = !item.synthesis.empty();
    background_->setPicture(recipe ? "data/SynthesisInterface/synthesisBg.png"
                                   : "data/SynthesisInterface/obtainBg.png");
    addItem(item);
    if (recipe) {
        showRecipe(item);
    } else {
        showStages(item);
    }
}

// A Reward needs its kind stated, and the item row alone does not tell it, so the kind comes from
// whether the equipment table has the code.
std::string SynthesisInterface::pictureOf(const db::Item& item) const {
    const bool isEquip = app_.db().equip.contains(item.code);
    return GoodsIco::iconOf(app_.db(), isEquip ? Reward::equipment(item.code, 1) : Reward::material(item.code, 1));
}

void SynthesisInterface::addItem(const db::Item& item) {
    Node& shown = content_->add<Node>().at(0, kItemY);
    shown.add<Sprite>("data/common/iconBg.png").at(0, kNameAbove);
    shown.add<Label>(item.name, style::caption.sized(22)).named("shownName").at(0, kNameAbove);
    shown.add<Sprite>(fmt::format("data/common/RisePrice{}.png", item.color)).setScale(kItemScale);
    shown.add<Sprite>(pictureOf(item)).setScale(kItemScale);
    shown.add<StarRow>(item.star, 0, StarLook::rank(kStarPitch)).at(0, -40);
}

bool SynthesisInterface::hit(Vec2 scenePoint) const {
    if (background_ && background_->hitTest(scenePoint)) return true;
    // The chain also holds the arrows between the icons. The cast picks out the children that are
    // Controls, as the icons are.
    return chain_ && std::ranges::any_of(chain_->children(), [&](const Node* icon) {
               return dynamic_cast<const Control*>(icon) && icon->hitTest(scenePoint);
           });
}

void SynthesisInterface::showChain() {
    chain_->removeChildren();
    for (std::size_t i = 0; i < goods_.size(); ++i) {
        const double x = kChainStartX + static_cast<double>(i) * kChainGap;
        // The arrow sits halfway to the entry before it: for the second entry, at -72, that is -72
        // - 54 = -126. The first entry has none.
        if (i > 0) chain_->add<Sprite>("data/SynthesisInterface/arrow.png").at(x - kChainGap / 2, kChainY);
        const db::Item& item = *goods_[i];
        auto& icon = chain_->add<Control>(GoodsIco::kSide, GoodsIco::kSide).named("chain" + std::to_string(i + 1));
        icon.anchored(anchor::center).at(x, kChainY).setScale(kChainScale);
        const Vec2 middle = icon.center();
        icon.add<Sprite>("data/SynthesisInterface/goodsBg.png").at(middle);
        icon.add<Sprite>(fmt::format("data/common/RisePrice{}.png", item.color)).at(middle);
        icon.add<Sprite>(pictureOf(item)).at(middle);
        icon.add<StarRow>(item.star, 0, StarLook::rank(kStarPitch)).at(middle.x, 10);
        // The index is captured, not the item, because selectIcon works on positions in goods_.
        // Tapping the last icon drops nothing but rebuilds the content, which brings the held
        // amounts up to date.
        icon.onTap([this, i] { selectIcon(i + 1); });
    }
}

void SynthesisInterface::showRecipe(const db::Item& item) {
    const auto spare = [this](std::string_view code) { return PublicMethod::spareItems(app_.user(), code); };
    RecipeRow& recipe = content_->add<RecipeRow>(app_, item.synthesis, spare, RecipeRow::kPopupLayout);
    recipe.at(0, kRecipeY);
    recipe.onIngredient([this](const Reward& need) {
        // An ingredient whose code is in neither table leaves the path as it is, which keeps null
        // out of goods_.
        if (const db::Item* next = definition(need.code)) {
            goods_.push_back(next);
            selectIcon(goods_.size());
        }
    });
    auto& button = content_->add<Button>("data/popUpBox/synthesis.png").named("synthesis").at(0, kButtonY);
    // Decided once, when the recipe is drawn. It needs the ingredients and the gold together;
    // synthesise checks the gold again when pressed.
    const bool possible = recipe.covered() && recipe.affordable();
    button.setEnabled(possible);
    button.setGrey(!possible);
    // Code and cost are copied into the handler, so it does not depend on the recipe row or the
    // item reference later on.
    button.onTap([this, code = item.code, gold = recipe.gold()] { synthesise(code, gold); });
}

void SynthesisInterface::showStages(const db::Item& item) {
    std::vector<const db::Stage*> stages;
    for (const int id : item.dropId) {
        // Ids without a stage row are skipped, so the list can be shorter than dropId, or empty.
        if (const db::Stage* stage = app_.db().taskInfo.findById(id)) stages.push_back(stage);
    }
    // Rows follow the stage id, whatever the order in dropId: 12, 5, 9 is shown as 5, 9, 12.
    std::ranges::sort(stages, {}, &db::Stage::id);
    auto& list = content_->add<DragList>(kStageList, kStageRow);
    // Half the width to the left, -214, centres the list. The height is taken off as well, -20 -
    // 178 = -198, so that kStageListY names the upper edge.
    list.at(-kStageList.width / 2, kStageListY - kStageList.height);
    // The rows stop at their ends; a touch that begins and ends on a row takes it, dragged or not.
    list.setRule({.whileMoving = ScrollRule::Hold::hard, .onRelease = ScrollRule::Rest::clamp, .takesTouch = false});
    const User& user = app_.user();
    for (const db::Stage* stage : stages) {
        const bool elite = stage->type == db::StageType::elite;
        // A stage counts as open when its id is in either of the player's two records, normal or
        // elite, whatever the stage's own type.
        const bool open = user.task.contains(stage->id) || user.eliteTask.contains(stage->id);
        // Four units less than the pitch of 48, which leaves a gap between neighbouring rows.
        auto& row = list.append<Control>(kStageRow.width, kStageRow.height - 4).named("stage");
        row.add<NineSlice>(open ? "data/SynthesisInterface/go.png" : "data/SynthesisInterface/notGo.png", row.width(),
                           row.height())
            .at(row.center());
        auto& name = row.add<Row>(0).anchored(anchor::left).at(16, row.height() / 2);
        // Dark on the lit row of an open stage, light on the dark one.
        name.append<Label>(stage->name, style::body.sized(20).colored(open ? style::ink : style::cream));
        if (elite) name.append<Label>(" <精英>", style::body.sized(20).colored(kElite));
        const Vec2 right{row.width() - 16, row.height() / 2};
        if (!open) {
            row.add<Label>("未开放", style::body.sized(20).colored(style::grey)).anchored(anchor::right).at(right);
            // Leaves before a tap handler is attached, so a stage that is not open cannot be
            // entered from here.
            continue;
        }
        row.add<Sprite>("data/SynthesisInterface/goFont.png").anchored(anchor::right).at(right);
        row.onTap([this, id = stage->id, elite] {
            app_.enterScene<ReadyScene>(std::optional{id},
                                        std::optional{elite ? Difficulty::elite : Difficulty::normal});
        });
    }
}

void SynthesisInterface::synthesise(const std::string& code, int gold) {
    // Money may have changed since the button was drawn, so it is compared again before sending.
    // Having exactly the cost is enough, as in RecipeRow::affordable().
    if (app_.user().money < gold) {
        app_.showDialog({.text = kNoGold});
        return;
    }
    // The answer is the owner's: it keeps the amounts as drawn until an entry is chosen again, or is redrawn.
    app_.send(msg::ReqEquipSynthesis{1, code}, waitForAck(10s)).onSuccess(*this, [this, code] {
        // Reports the code captured when the request was sent, even if another entry has been
        // chosen since. An owner that set no callback is simply not told.
        if (onSynthesised) onSynthesised(code);
    });
}

}  // namespace ms
