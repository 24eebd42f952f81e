/*
 * Lists the equipment that has a recipe, one star to a tab, beside a pane for the chosen recipe,
 * and sends the request to make it. A tab runs showTab, which refills entries_ and icons_ in step;
 * a tap on an icon runs select, which keeps the index into both and has updateRight draw the pane
 * anew. The button leads to synthesise, and a successful answer to synthesised, which redraws the
 * pane from what the user then holds. selected_ has meaning only for the present entries_, so
 * showTab drops it when it refills them.
 */
#include "app/scenes/equipment/EquipSynthesisScene.h"

#include <algorithm>

#include "app/common/Button.h"
#include "app/common/DragList.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Tab.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/net/messages/Equipment.h"
#include "app/rules/EquipLines.h"
#include "app/rules/Forge.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/equipment/RecipeRow.h"
#include "app/scenes/shared/GoodsDetail.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"

namespace ms {
namespace {

constexpr int kStars = 5;
constexpr Vec2 kListFrameAt{395, 300};
constexpr Size kListFrameSize{740, 470};
constexpr Size kListSize{700, 330};
constexpr Size kCell{137, 175};
// Two rows stay put; from three on the list follows a drag.
constexpr double kScrollsAbove = 400;
// Both the list's layout and the row computed for a jump in the constructor rest on this number.
constexpr int kColumns = 4;
constexpr Vec2 kTabsAt{40, 542};
constexpr Vec2 kRightAt{1015, 300};
constexpr const char* kSuccessFlash = "data/synthesis/hccg";
constexpr Vec2 kSuccessAt{640, 380};
constexpr int kSuccessDepth = 100;
constexpr double kLineGap = 30;
constexpr double kStarPitch = 26;
constexpr double kStarsBelow = 48;

}  // namespace

EquipSynthesisScene::EquipSynthesisScene(MyApp& app, std::string jumpEquip) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    list_ = slides(add<DragList>(kListSize, kCell, Axis::vertical, kColumns), Slide::left);
    // Turns the frame's centre into the list's corner: x is 395 - 350 = 45, y is 300 - 165 + 20 =
    // 155.
    list_->named("recipes").at(kListFrameAt.x - kListSize.width / 2, kListFrameAt.y - kListSize.height / 2 + 20);
    // The rows stop at their ends; a touch that begins and ends on a recipe picks it, dragged or not.
    list_->setRule({.scrollsAbove = kScrollsAbove,
                    .whileMoving = ScrollRule::Hold::hard,
                    .onRelease = ScrollRule::Rest::clamp,
                    .takesTouch = false});
    auto& roster = slides(add<Button>("data/LotteryScene/dress1.png"), Slide::left);
    roster.named("roster").at(kListFrameAt.x - kListFrameSize.width / 2 + 90,
                              kListFrameAt.y - kListFrameSize.height / 2 + 40);
    roster.onTap([this] { app_.enterScene("EnlistScene"); });
    auto& right = slides(add<Sprite>("data/synthesis/synthesisBg.png"), Slide::right);
    right.at(kRightAt);
    // The pane's content hangs on a node of its own, so updateRight can remove all of it and leave
    // the background standing. Positions there count from the background's middle.
    right_ = right.add<Node>().at(right.center());

    tabs_ = add<Tab>([this](int selected, int) { showTab(selected); }).at(kTabsAt);
    // Tabs are added in star order from 1, because showTab takes the selected tab's number as the
    // star.
    for (int star = 1; star <= kStars; ++star) {
        const std::string picture = "data/synthesis/star" + std::to_string(star);
        tabs_->addItem({.off = picture + "_down.png", .on = picture + ".png"}).named("star" + std::to_string(star));
    }
    slides(*tabs_, Slide::left);
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);

    const db::Equip* jump = app_.db().equip.find(jumpEquip);
    // Selecting the tab fills entries_ through showTab, so the search below has to follow it. A
    // code that is not in the table opens tab 1 with nothing chosen.
    tabs_->selectItem(jump ? jump->star : 1);
    if (!jump) return;
    // Compares row pointers, which works because showTab takes its rows from the same table.
    // Equipment without a recipe is not found, and its tab stays open without a choice.
    const auto found = std::ranges::find(entries_, jump);
    if (found == entries_.end()) return;
    const auto entry = static_cast<std::size_t>(found - entries_.begin());
    select(entry);
    // Its row comes to the top of the list.
    list_->scrollTo(std::min(static_cast<double>(entry / kColumns) * kCell.height, list_->maxOffset()));
}

void EquipSynthesisScene::showTab(int star) {
    if (star < 1) return;
    taskType_ = star;
    entries_.clear();
    icons_.clear();
    selected_.reset();
    right_->removeChildren();
    list_->clear();
    list_->rewind();
    for (const db::EquipSynthesis& recipe : app_.db().equipSynthesis) {
        const db::Equip* row = app_.db().equip.find(recipe.code);
        if (row && row->star == star) entries_.push_back(row);
    }
    // Lowest colour first; recipes of equal colour keep the order of the recipe table.
    std::ranges::stable_sort(entries_, {}, &db::Equip::color);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        GoodsIco& icon = list_->append<GoodsIco>(app_, *entries_[i], GoodsStyle{.name = true});
        // The captured index fits entries_ only until the next showTab, which also clears the list
        // that holds this icon.
        icon.named("recipe" + std::to_string(i + 1)).onTap([this, i] { select(i); });
        icons_.push_back(icon);
    }
}

void EquipSynthesisScene::select(std::size_t entry) {
    selected_ = entry;
    // The chosen entry carries the ticked mark at its corner.
    for (std::size_t i = 0; i < icons_.size(); ++i) icons_[i]->showPick(i == entry, true);
    updateRight();
}

void EquipSynthesisScene::updateRight() {
    right_->removeChildren();
    if (!selected_) return;
    const db::Equip& row = *entries_.at(*selected_);
    right_->add<Label>(row.name, style::caption.sized(30)).at(0, 185);
    // Not yet made: the plain frame, greyed.
    Node& picture = right_->add<Node>().at(-120, 85);
    picture.add<Sprite>("data/common/equipBg1.png");
    picture.add<Sprite>(GoodsIco::iconOf(app_.db(), Reward::equipment(row.code, 1)));
    picture.setGrey(true);
    right_->add<StarRow>(row.star, 0, StarLook::rank(kStarPitch)).at(-120, 85 - kStarsBelow);
    // The property lines run downwards from here, 30 apart: 120, 90, 60.
    double y = 120;
    for (const std::string& line : PublicMethod::getEquipPar(app_.user(), app_.db(), row, 1)) {
        right_->add<Label>(line, style::body.colored(style::jade)).anchored(anchor::left).at(-30, y);
        y -= kLineGap;
    }
    const auto spare = [this](std::string_view code) { return PublicMethod::spareItems(app_.user(), code); };
    RecipeRow& recipe = right_->add<RecipeRow>(app_, row.synthesis, spare).at(0, -30);
    // The detail of an ingredient shows what the recipe needs, and what advancing it takes.
    recipe.onIngredient([this](const Reward& need) { showGoodsDetail(app_, need); });
    auto& button = right_->add<Button>("data/common/BigButton/synthesis.png").named("synthesis").at(0, -190);
    // Ingredients and cost must both be covered; synthesise itself checks only that something is
    // chosen.
    const bool possible = recipe.covered() && recipe.affordable();
    button.setEnabled(possible);
    button.setGrey(!possible);
    button.onTap([this] { synthesise(); });
}

void EquipSynthesisScene::synthesise() {
    if (!selected_) return;
    const db::Equip& row = *entries_.at(*selected_);
    app_.send(msg::ReqEquipSynthesis{1, row.code}, waitForAck(10s)).onSuccess(*this, [this] { synthesised(); });
}

void EquipSynthesisScene::synthesised() {
    auto& flash = add<ArmatureNode>(Helper::skeletonDir(kSuccessFlash)).at(kSuccessAt).atZ(kSuccessDepth);
    Helper::removeAtFirstFrameEvent(flash.named("synthesisSucceeded").playFirst());
    // Draws whatever is chosen now, which may differ from the piece that was requested. If a
    // change of tab dropped the choice meanwhile, the pane stays empty.
    updateRight();
    app_.updateCarnivalTask(db::CarnivalType::equipment);
}

}  // namespace ms
