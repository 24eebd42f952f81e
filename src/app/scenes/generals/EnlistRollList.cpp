#include "app/scenes/generals/EnlistRollList.h"

#include "app/common/Button.h"
#include "app/common/DragList.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"

namespace ms {
namespace {

constexpr Size kWindow{850, 150};
constexpr Size kCell{140, 150};
/// The portraits are this wide, a cell apart; the strip ends with the last of them.
constexpr double kPortraitWidth = 120;
/// The strip follows the finger from its first move.
constexpr double kDragTravel = 0;

}  // namespace

EnlistRollList::EnlistRollList(MyApp& app, std::function<void(int)> onPick) : app_(app), onPick_(std::move(onPick)) {
    named("rollList");
    add<Board>(PanelStyle::night, kWindow.width + 40, kWindow.height + 4)
        .anchored(anchor::center)
        .at(kWindow.width / 2, 75);
    list_ = add<DragList>(kWindow, kCell, Axis::horizontal, 1).named("strip");
    // The strip bounces at its ends; a portrait keeps the touch that drags it, and a touch that ends on it picks it.
    list_->setRule({.dragThreshold = kDragTravel, .takesTouch = false});
    build();
}

void EnlistRollList::build() {
    list_->clear();
    portraits_.clear();
    for (const auto& [index, hero] : app_.user().heros) portraits_[index] = addPortrait(index);
    if (!portraits_.empty()) {
        list_->setContentLength(static_cast<double>(portraits_.size() - 1) * kCell.width + kPortraitWidth);
    }
}

Control& EnlistRollList::addPortrait(int heroIndex) {
    auto& cell = list_->append<Control>(Size{kPortraitWidth, kPortraitWidth}).named("hero" + std::to_string(heroIndex));
    // From the strip's start, not centred in the cell.
    cell.setX(cell.x() - (kCell.width - kPortraitWidth) / 2);
    drawPortrait(cell, heroIndex);
    return cell;
}

void EnlistRollList::drawPortrait(Control& cell, int heroIndex) {
    const Hero& hero = *app_.user().findHero(heroIndex);
    cell.adopt(Helper::createRes(gradeFramePath(app_.db(), hero.id, hero.gradeIndex)))
        .anchored(anchor::center)
        .at(60, 60)
        .named("frame");
    if (const std::string portrait = smallPortraitPath(app_.db(), hero.id); !portrait.empty()) {
        cell.add<Sprite>(portrait).anchored(anchor::center).at(60, 60).named("portrait");
    }
    cell.add<Sprite>("data/common/hero_icon_select.png")
        .anchored(anchor::center)
        .at(60, 60)
        .shown(false)
        .named("select_node");
    cell.onTap([this, heroIndex] {
        selectHero(heroIndex);
        onPick_(heroIndex);
    });
}

void EnlistRollList::selectHero(int heroIndex) {
    for (auto& [index, portrait] : portraits_) {
        if (!portrait) continue;
        // The highlight stands in place of the class frame.
        const bool selected = index == heroIndex;
        for (Node* child : portrait->children()) {
            if (child->name() == "select_node") child->setVisible(selected);
            if (child->name() == "frame") child->setVisible(!selected);
        }
    }
}

void EnlistRollList::changeHero(int heroIndex) {
    const auto found = portraits_.find(heroIndex);
    if (found == portraits_.end() || !found->second || !app_.user().findHero(heroIndex)) return;
    Control& cell = *found->second;
    cell.removeChildren();
    drawPortrait(cell, heroIndex);
}

}  // namespace ms
