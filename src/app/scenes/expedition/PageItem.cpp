#include "app/scenes/expedition/PageItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/ModeRows.h"
#include "app/rules/Expedition.h"
#include "app/scenes/shared/HeroIcon.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr Vec2 kPictureCentre{645, 295};
/// The buildings stand on their foot, which the positions name.
constexpr Vec2 kBuildingAnchor{0.5, 0.1};
constexpr Vec2 kPlateAt{70, 42};
constexpr const char* kPlatePicture = "data/army/build/task_title.png";
constexpr Size kPlate{44, 100};
constexpr double kPlateMargin = 30;
/// The inner edges of the map's frame, which a plate keeps within.
constexpr double kWindowRight = 1186;
constexpr double kWindowTop = 508;
constexpr double kWindowLeft = 96;
/// Left of the building, as clear of it as the frame's left edge lets a stage near it be.
constexpr Vec2 kMarkerAt{-120, 50};
/// The guard's figure at a quarter of its size.
constexpr double kGuardScale = 0.25;
constexpr const char* kChestSkeleton = "data/expedition/bfbx";
constexpr double kChestHit = 130;

Vec2 markerAt(Vec2 stage) {
    return {std::max(kMarkerAt.x, kWindowLeft + kChestHit / 2 - stage.x), kMarkerAt.y};
}

/// The guard's full figure, or empty when his general is unknown here.
std::string guardPortrait(const Database& database, int guardsRoleId) {
    const db::Gun* general = database.guns.findById(guardsRoleId);
    const db::GunRes* art = general ? database.gunsRes.find(general->resCode) : nullptr;
    return art ? "data/icon/hero/" + art->res + "_b.png" : std::string{};
}

}  // namespace

PageItem::PageItem(MyApp& app, int page, const ExpeditionState& record, Actions actions)
    : app_(app), page_(page), actions_(std::move(actions)) {
    setSize(screen::size);
    add<Sprite>(fmt::format("data/select/map{}.png", page)).anchored(anchor::center).at(kPictureCentre);
    const std::vector<Vec2>* places = app.db().crusadePos.find(fmt::format("map{}", page));
    if (!places) return;
    const int first = (page - 1) * PublicMethod::kStagesPerPage;
    for (int slot = 1; slot <= std::min<int>(PublicMethod::kStagesPerPage, std::ssize(*places)); ++slot) {
        addStage(first + slot, nth(*places, slot), record);
    }
}

void PageItem::addStage(int stage, Vec2 at, const ExpeditionState& record) {
    const db::CrusadeStage* row = PublicMethod::crusadeStage(app_.db(), stage);
    if (!row) return;
    auto& icon = add<Node>().at(at).named(fmt::format("stage{}", stage));
    auto& building = icon.add<Sprite>("data/army/build/" + row->passModel).anchored(kBuildingAnchor).named("building");
    const bool ahead = stage > record.battleIndex;
    building.setGrey(ahead);

    // The plate grows with a long name, so that its rim clears the words.
    auto name = std::make_unique<Label>(row->name, style::onPaper.sized(24));
    const double height = std::max(kPlate.height, name->size().height + kPlateMargin);
    // A stage near the frame's edge has its plate drawn in towards the map, so that the frame cuts no name.
    const Vec2 plateAt{std::min(kPlateAt.x, kWindowRight - kPlate.width / 2 - at.x),
                       std::min(kPlateAt.y, kWindowTop - height / 2 - at.y)};
    auto& plate = icon.add<NineSlice>(kPlatePicture, Size{kPlate.width, height}).anchored(anchor::center).at(plateAt);
    plate.named("plate");
    plate.adopt(std::move(name)).anchored(anchor::center).at(plate.center());
    if (ahead) return;

    auto& marker = icon.add<Node>().at(markerAt(at));
    const bool current = stage == record.battleIndex;
    if (current && record.isBattlePassed == 0) return addGuard(marker, record, true);
    if (current && record.isBattlePassed == 1 && record.isOpenBox == 0) return addChest(marker);
    marker.add<Sprite>("data/expedition/boxOpen.png").named("opened");
}

void PageItem::standNextGuard(const ExpeditionState& record) {
    // The first stage of a page is stood up when that page is shown.
    const int slot = (record.battleIndex - 1) % PublicMethod::kStagesPerPage + 1;
    if (slot == 1 || record.isBattlePassed != 0) return;
    Node* icon = find(fmt::format("stage{}", record.battleIndex));
    if (!icon) return;
    if (Node* building = icon->find("building")) building->setGrey(false);
    // This one is stood after the page was built, and answers whether a page slides or not.
    addGuard(icon->add<Node>().at(markerAt(icon->position())), record, false);
}

void PageItem::addGuard(Node& marker, const ExpeditionState& record, bool waitsForSlide) {
    const std::string portrait = guardPortrait(app_.db(), record.guardsRoleId);
    // A guard that this client cannot show cannot be fought from here.
    if (portrait.empty()) return;
    auto& guard = marker.add<Button>(portrait).named("guard");
    guard.scaled(kGuardScale);
    guard.onTap([this, waitsForSlide] { actions_.onGuard(waitsForSlide); });
}

void PageItem::addChest(Node& marker) {
    // The button only takes the tap; the chest's skeleton is its face.
    auto& chest = marker.add<Control>(kChestHit, kChestHit).named("chest");
    chest.anchored(anchor::center);
    chest.add<ArmatureNode>(kChestSkeleton).named("face").at(chest.center()).play("stand", ArmatureNode::kEndless);
    chest.onTap([this, &chest] { actions_.onChest(chest); });
}

void playChestOpening(Control& chest) {
    if (auto* face = dynamic_cast<ArmatureNode*>(chest.find("face"))) face->play("attack");
}

}  // namespace ms
