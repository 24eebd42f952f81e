/*
 * Builds a panel of tiles and two lower buttons, none of which leads anywhere: each tap only
 * raises an alert, with one text for the tiles and another for founding and joining. The
 * constructor lays everything out once and the scene keeps no state of its own; the back button
 * returns to the main scene.
 */
#include "app/scenes/legion/ArmyGroupScene.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kBeacon = 24;
// Each number from 1 up to this also picks a picture, name1.png to name7.png, so one more tile
// needs one more picture.
constexpr int kTiles = 7;
constexpr int kUpperRow = 4;
constexpr Size kTile{230, 170};
constexpr double kNameY = 110;
constexpr double kTilePitch = 260;
constexpr const char* kJoinFirst = "请先加入或创建一个军团";
constexpr const char* kGate = "需通过 汉中篇9";

}  // namespace

ArmyGroupScene::ArmyGroupScene(MyApp& app) : GameScene(app, kName) {
    sendBeacon(*this, kBeacon);
    Helper::createBlearBg(*this);
    auto& panel = slides(add<Node>().at(640, 340), Slide::down);
    panel.add<Board>(PanelStyle::night, 1120, 560).anchored(anchor::center);
    panel.add<Sprite>("data/armyGroup/title.png").at(0, 280).named("title");
    // The tiles become children of the panel, so their places count from its middle and they slide
    // in with it.
    addTiles(panel);
    panel.add<Button>("data/armyGroup/create.png", "data/armyGroup/create_down.png")
        .named("createLegion")
        .at(-380, -220)
        .onTap([this] { app_.alert(kGate); });
    panel.add<Button>("data/armyGroup/join.png", "data/armyGroup/join_down.png")
        .named("joinLegion")
        .at(380, -220)
        .onTap([this] { app_.alert(kGate); });
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::down);
}

void ArmyGroupScene::addTiles(Node& panel) {
    for (int number = 1; number <= kTiles; ++number) {
        const bool upper = number <= kUpperRow;
        // The column starts again at 0 in the lower row: tile 4 has column 3 above, tile 5 has
        // column 0 below.
        const int column = upper ? number - 1 : number - 1 - kUpperRow;
        const int inRow = upper ? kUpperRow : kTiles - kUpperRow;
        // Centres each row on the panel: four tiles stand at -390, -130, 130 and 390, three at
        // -260, 0 and 260. The division must stay in floating point; whole numbers would turn 1.5
        // into 1 and shift the upper row right by 130.
        const double x = (column - (inRow - 1) / 2.0) * kTilePitch;
        auto& tile = panel.add<Button>("data/armyGroup/box.png").named("legionTile").at(x, upper ? 130 : -50);
        tile.add<Sprite>(fmt::format("data/armyGroup/name{}.png", number)).at(kTile.width / 2, kNameY).named("name");
        tile.add<Label>("军团等级10级", style::hint.colored(style::cream))
            .anchored(anchor::center)
            .at(kTile.width / 2, 30);
        tile.onTap([this] { app_.alert(kJoinFirst); });
    }
}

}  // namespace ms
