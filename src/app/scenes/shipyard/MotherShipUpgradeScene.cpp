#include "app/scenes/shipyard/MotherShipUpgradeScene.h"

#include <array>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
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
constexpr Vec2 kShipAt{100, -20};
constexpr Vec2 kPanelAt{905, 330};
constexpr Size kPanelSize{690, 500};
// Two rows of three, the lower shifted by half a tile, as a honeycomb.
constexpr std::array<Vec2, kPartKinds.size()> kTileAt{
    {{-180, 110}, {0, 110}, {180, 110}, {-90, -110}, {90, -110}, {270, -110}}};
constexpr Vec2 kRemouldAt{1100, 52};
constexpr double kNameScale = 0.7;

}  // namespace

MotherShipUpgradeScene::MotherShipUpgradeScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    sendBeacon(*this, kBeacon);
    playSound("mother", "stand");

    auto& ship = slides(add<Node>(), Slide::left);
    ship.at(kShipAt).add<ShipView>(app_);
    ship.add<TitlePlaque>("我的母舰").at(190, 100);

    auto& panel = slides(add<Board>(PanelStyle::night, kPanelSize.width, kPanelSize.height), Slide::down);
    panel.anchored(anchor::center).at(kPanelAt);
    panel.add<TitlePlaque>("部件升级").at(panel.width() / 2, panel.height() + 4);
    addTiles(panel.add<Node>().at(panel.width() / 2 - 45, panel.height() / 2));

    auto& remould = slides(add<Button>("data/common/BigButton/GoRemould.png"), Slide::none);
    remould.named("remould").at(kRemouldAt);
    remould.onTap([this] { openRemould(); });
    RedDot::mark(remould, shipyard::remouldReady(app_.user(), app_.db()));

    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);
    app_.addNewbie(*this);
}

void MotherShipUpgradeScene::addTiles(Node& panel) {
    for (const PartKind part : kPartKinds) {
        Button& tile = addTile(panel, part, kTileAt.at(static_cast<std::size_t>(part) - 1));
        RedDot::mark(tile, PublicMethod::judgeBaseIsUpgrade(app_.user(), app_.db(), part) > 0);
    }
}

Button& MotherShipUpgradeScene::addTile(Node& panel, PartKind part, Vec2 at) {
    const int level = app_.user().base()[part].lv;
    const int top = PublicMethod::maxPartLevel(app_.user(), app_.db(), part);
    const bool open = shipyard::isOpen(app_.user(), part);
    auto& tile = panel.add<Button>(level < top ? "data/common/sexangle1.png" : "data/common/sexangle2.png");
    tile.named("unit" + std::to_string(static_cast<int>(part))).at(at);
    // A touch that begins on a tile opens its unit wherever it ends.
    tile.listen({.began = [&tile](const Touch& touch) { return tile.hitTest(touch.location); },
                 .ended = [this, part](const Touch&) { openUnit(part); },
                 .swallow = true});
    const Vec2 middle{tile.width() / 2, tile.height() / 2};

    auto& icon = tile.add<Sprite>(shipyard::iconOf(part)).at(middle.x, middle.y + 22);
    icon.setGrey(!open);
    if (open && level >= top) {
        tile.add<Sprite>("data/common/maxLv.png").at(middle.x, middle.y - 45);
    } else if (open) {
        const std::string text = "Lv." + std::to_string(level) + "/" + std::to_string(top);
        tile.add<Label>(text, style::caption.sized(24).colored(style::gold)).at(middle.x, middle.y - 45);
    }
    auto& plate = tile.add<Sprite>(std::string("data/common/") + shipyard::lookOf(part).nameImage);
    plate.at(middle.x, -6).setScale(kNameScale);
    return tile;
}

void MotherShipUpgradeScene::openUnit(PartKind part) {
    const User& user = app_.user();
    const int top = PublicMethod::maxPartLevel(user, app_.db(), part);
    if (user.base()[part].lv >= top) {
        app_.alert("已经最大等级");
        return;
    }
    if (!shipyard::isOpen(user, part)) {
        const db::PartLevel* opening = PublicMethod::getNextLvCond(user, app_.db(), part, 1);
        const std::string stage = shipyard::stageCountName(app_.db(), opening ? opening->gate : 0);
        app_.showDialog({.text = stage + "关通关开启", .size = 30});
        return;
    }
    app_.enterScene<PartsUpgradeScene>(part);
}

void MotherShipUpgradeScene::openRemould() {
    app_.whenOpen(Feature::remould, [this] { app_.enterScene("ShipRemouldScene"); });
}

}  // namespace ms
