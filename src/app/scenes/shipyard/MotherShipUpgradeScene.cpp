/*
 * Shows the ship beside a honeycomb of tiles for its parts, and leads on to the upgrade screen of
 * a part or to the remould screen. The constructor builds the lasting frame once and leaves two
 * empty nodes in it, one for the tiles and one for the ship. From the user's current data showShip
 * fills both, and it can run again to redraw them. A touch on a tile ends in openUnit, which reads
 * the level and the opening condition afresh before it changes the scene.
 */
#include "app/scenes/shipyard/MotherShipUpgradeScene.h"

#include <array>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/Hints.h"
#include "app/rules/TeamPower.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/Top.h"
#include "app/scenes/shipyard/PartsUpgradeScene.h"
#include "app/scenes/shipyard/ShipView.h"
#include "app/scenes/shipyard/Units.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kBeacon = 10;
constexpr Vec2 kShipAt{40, -20};
constexpr Vec2 kShipNameAt{190, 100};
// The tile panel runs the width of the screen along its bottom; the ship stands over its left end.
constexpr Size kPanelSize{1280, 480};
// The middle of the honeycomb on the panel; the tile places below are offsets from it, so the
// first tile stands at 785 - 135 = 650 and 245 + 100 = 345.
constexpr Vec2 kTilesAt{785, 245};
// Two rows of three, the lower shifted by half a tile, as a honeycomb.
constexpr std::array<Vec2, kPartKinds.size()> kTileAt{
    {{-135, 100}, {45, 100}, {225, 100}, {-225, -95}, {-45, -95}, {135, -95}}};
constexpr Vec2 kRemouldAt{1150, 55};
constexpr double kNameScale = 0.7;
constexpr double kIconY = 138;
constexpr double kLevelY = 80;
constexpr double kNameY = 28;
constexpr Size kLevelPlate{170, 34};
// From the control's upper right corner, 20 to the left and 12 down.
constexpr Vec2 kBadgeOffset{-20, -12};

/// The hidden "new" badge at the top right of a control.
void addNewBadge(Node& on, bool shown) {
    // The name lets the owner find the badge again on its control, as the constructor does for the
    // remould button.
    on.add<Sprite>("data/enlist/new_hero.png")
        .named("new")
        .at(on.width() + kBadgeOffset.x, on.height() + kBadgeOffset.y)
        .setVisible(shown);
}

}  // namespace

MotherShipUpgradeScene::MotherShipUpgradeScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    sendBeacon(*this, kBeacon);

    auto& panel =
        slides(add<NineSlice>("data/common/generalbg2.png", kPanelSize.width, kPanelSize.height), Slide::down);
    panel.anchored(anchor::bottomLeft).at(0, 0);
    panel.add<Sprite>("data/motherUpgrade/bg.png").at(kTilesAt);
    playSound("mother", "stand");
    // At the same point as the background picture, so that tiles and picture share one centre. It
    // is a node of its own so that showShip can empty it without touching the picture.
    tiles_ = panel.add<Node>().at(kTilesAt);

    auto& ship = slides(add<Node>(), Slide::left);
    ship.at(kShipAt);
    // Kept apart from the name picture, its sibling, which must survive when showShip clears the
    // ship.
    ship_ = ship.add<Node>();
    ship.add<Sprite>("data/motherUpgrade/baseName.png").at(kShipNameAt);

    auto& remould = slides(add<Button>("data/common/BigButton/GoRemould.png"), Slide::none);
    remould.named("remould").at(kRemouldAt);
    remould.onTap([this] { openRemould(); });
    addNewBadge(remould, false);
    // This handle has to be set before showShip runs, because that call switches the badge through
    // it.
    remouldBadge_ = *remould.find("new");
    showShip();

    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);
    newbieShow();
}

// Asks for the tutorial overlay, and asks again after each release on it, so that the tutorial can
// move on while the player stays on this screen. The other phases of a touch are ignored.
void MotherShipUpgradeScene::newbieShow() {
    app_.addNewbie(*this, {.onTouch = [this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::ended) newbieShow();
    }});
}

void MotherShipUpgradeScene::showShip() {
    // Old children go before new ones are added, so repeated calls do not pile up tiles or ships.
    // The remould badge is lasting and only changes its visibility.
    tiles_->removeChildren();
    addTiles(*tiles_);
    ship_->removeChildren();
    ship_->add<ShipView>(app_);
    remouldBadge_->setVisible(shipyard::remouldReady(app_.user(), app_.db()));
}

void MotherShipUpgradeScene::addTiles(Node& panel) {
    for (const PartKind part : kPartKinds) {
        // Part kinds count from 1 and the places from 0, so the kind of value 1 takes the first
        // place.
        Button& tile = addTile(panel, part, kTileAt.at(static_cast<std::size_t>(part) - 1));
        addNewBadge(tile, PublicMethod::judgeBaseIsUpgrade(app_.user(), app_.db(), part) > 0);
    }
}

Button& MotherShipUpgradeScene::addTile(Node& panel, PartKind part, Vec2 at) {
    const int level = app_.user().base()[part].lv;
    const int top = PublicMethod::maxPartLevel(app_.user(), app_.db(), part);
    const bool open = shipyard::isOpen(app_.user(), part);
    // The tile's picture depends on the level alone; whether the part is open shows in the grey of
    // its icon.
    auto& tile = panel.add<Button>(level < top ? "data/common/sexangle1.png" : "data/common/sexangle2.png");
    tile.named("unit" + std::to_string(static_cast<int>(part))).at(at);
    // A touch that begins on a tile opens its unit wherever it ends.
    tile.listen({.began = [&tile](const Touch& touch) { return tile.hitTest(touch.location); },
                 .ended = [this, part](const Touch&) { openUnit(part); },
                 .swallow = true});
    const double middle = tile.width() / 2;

    auto& icon = tile.add<Sprite>(shipyard::iconOf(part)).at(middle, kIconY);
    icon.setGrey(!open);
    // An open part at its top level wears the maximum mark, an open one below it shows its level
    // against the top, and a closed one shows neither, only its grey icon and its name.
    if (open && level >= top) {
        tile.add<Sprite>("data/common/maxLv.png").at(middle, kLevelY);
    } else if (open) {
        auto& plate = tile.add<NineSlice>("data/common/blackBase5.png", kLevelPlate.width, kLevelPlate.height);
        plate.at(middle, kLevelY);
        plate.add<shipyard::LevelRow>(shipyard::kTileLevel).named("level").at(plate.center()).show(level, top);
    }
    auto& plate = tile.add<Sprite>("data/common/blackBase4.png").at(middle, kNameY);
    plate.add<Sprite>(std::string("data/common/") + shipyard::lookOf(part).nameImage)
        .at(plate.center())
        .setScale(kNameScale);
    return tile;
}

void MotherShipUpgradeScene::openUnit(PartKind part) {
    const User& user = app_.user();
    const int top = PublicMethod::maxPartLevel(user, app_.db(), part);
    // Tested before the opening, so a part at its top level gets this message whether or not it is
    // open.
    if (user.base()[part].lv >= top) {
        app_.alert("已经最大等级");
        return;
    }
    if (!shipyard::isOpen(user, part)) {
        // The condition for level 1 is what opens a part, and its gate names the stage to clear.
        // Without such a row the name is asked for gate 0.
        const db::PartLevel* opening = PublicMethod::getNextLvCond(user, app_.db(), part, 1);
        const std::string stage = shipyard::stageCountName(app_.db(), opening ? opening->gate : 0);
        app_.showDialog({.text = stage + "关通关开启", .size = 30});
        return;
    }
    app_.enterScene<PartsUpgradeScene>(part);
}

void MotherShipUpgradeScene::openRemould() {
    // The change of scene is passed on as an action, which leaves it to the feature's gate whether
    // it runs.
    app_.whenOpen(Feature::remould, [this] { app_.enterScene("ShipRemouldScene"); });
}

}  // namespace ms
