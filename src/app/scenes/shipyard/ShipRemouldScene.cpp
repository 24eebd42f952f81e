/*
 * Builds the remould yard: a bottom panel holding the page, the ship on the left, and a tab for
 * each unit kind. Choosing a tab replaces the page, and the page calls back to have the ship
 * redrawn. The open flags are read in the constructor and shared by the pages built later.
 */
#include "app/scenes/shipyard/ShipRemouldScene.h"

#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Tab.h"
#include "app/core/MyApp.h"
#include "app/net/messages/PossessionState.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/Top.h"
#include "app/scenes/shipyard/RemouldPage.h"
#include "app/scenes/shipyard/ShipView.h"
#include "app/scenes/shipyard/Units.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kBeacon = 22;
// Part kinds 1 to 5 get a tab; the sixth entry of the look table gets none.
constexpr int kRemouldedKinds = 5;
constexpr Vec2 kShipAt{40, -20};
// The panel runs the width of the screen along its bottom; the ship stands over its left end, the page on the right.
constexpr Size kPanelSize{1280, 495};
constexpr Vec2 kPageAt{830, 250};
constexpr Vec2 kTabsAt{440, 528};

}  // namespace

ShipRemouldScene::ShipRemouldScene(MyApp& app) : GameScene(app, kName) {
    sendBeacon(*this, kBeacon);
    // Read once: a unit that opens while the screen runs stays as it was here.
    for (int kind = 1; kind <= kRemouldedKinds; ++kind) isope_.push_back(shipyard::isOpen(app.user(), PartKind{kind}));
    Helper::createBlearBg(*this);
    playSound("mother", "stand");

    auto& panel = slides(add<Board>(PanelStyle::night, kPanelSize.width, kPanelSize.height), Slide::down);
    panel.named("panel").anchored(anchor::bottomLeft).at(0, 0);
    pageHolder_ = panel.add<Node>().at(kPageAt);

    ship_ = slides(add<Node>(), Slide::left);
    ship_->at(kShipAt);
    redrawShip();

    // The callback ends in showTab, which uses isope_ and pageHolder_, so both are filled before
    // the tabs exist.
    tabs_ = add<Tab>([this](int selected, int) { showTab(selected); }).at(kTabsAt);
    for (int kind = 1; kind <= kRemouldedKinds; ++kind) {
        const std::string label = std::string("data/motherUpgrade/label/") + shipyard::lookOf(PartKind{kind}).icon;
        tabs_->addItem({.off = label + "_1.png", .on = label + "_2.png"}).named("tab" + std::to_string(kind));
    }
    slides(*tabs_, Slide::down);
    slides(addBackButton(*this, [this] { app_.enterScene("MotherShipUpgradeScene"); }), Slide::none);
    addTop(*this);
    tabs_->selectItem(1);
    // A tab change replaces the page, so the listener goes through the handle and tests it instead
    // of keeping a reference to one page.
    app_.listen<msg::ItemInfo>(*this, [this](const msg::ItemInfo&) {
        if (page_) page_->resetDust();
    });
}

void ShipRemouldScene::showTab(int kind) {
    if (kind < 1 || kind > static_cast<int>(isope_.size())) return;
    pageHolder_->removeChildren();
    // Kinds count from 1 and the flags from 0, so kind 3 reads isope_[2].
    page_ = pageHolder_->add<RemouldPage>(app_, PartKind{kind}, isope_[kind - 1], [this] { redrawShip(); });
}

// Replaces just the children, so ship_ keeps its place and the handle stays good for the next
// redraw.
void ShipRemouldScene::redrawShip() {
    ship_->removeChildren();
    ship_->add<ShipView>(app_);
    ship_->add<Sprite>("data/motherUpgrade/baseName.png").at(190, 100);
}

}  // namespace ms
