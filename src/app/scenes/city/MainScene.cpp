/*
 * Builds the scrolling city, turns touches on it into drags, flings or taps, and leads a tap
 * through the building's gate to a scene or a server request. Three layers move at different
 * paces, and their offsets are kept in the player's record as well as in the nodes; hit tests read
 * the record, so touch code must update both in the right order. Requests sent here open no screen
 * themselves: the replies reach onRecv, which enters the scene. Badges, building clips and edge
 * hints are worked out from the user's progress when the city is built, and later refreshed by
 * scrolling and by the credit timers.
 */
#include "app/scenes/city/MainScene.h"

#include "app/common/Helper.h"
#include "app/common/MyButton.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/net/messages/City.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/Hints.h"
#include "app/rules/StageNavigation.h"
#include "app/scenes/city/AnnouncementStrip.h"
#include "app/scenes/city/CityLinks.h"
#include "app/scenes/city/HubIcons.h"
#include "app/scenes/shared/Top.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

using city::Layer;
using city::LayerXs;
using city::Site;

// The layers lie below zero, back to front, so that the scene's own controls stay above them:
// icons at 10, edge hints at 20, the strip at 99.
constexpr int kFarDepth = -30;
constexpr int kMiddleDepth = -20;
constexpr int kNearDepth = -10;
constexpr int kIconDepth = 10;
constexpr int kStripDepth = 99;
constexpr int kHintDepth = 20;
// How long the gold mine and expedition requests wait for their acknowledgement.
constexpr std::chrono::seconds kEntryWait{10};
// Once this stage is cleared, the campaign building plays its "tip" clip.
constexpr int kCampaignTipStage = kFirstBattleStage + 3;
/// The right edge of the view, for the edge hints.
constexpr double kRightBoundary = 1155;
// Measured inward from the right edge of the screen, while kLeftHintX is counted from the left
// edge.
constexpr double kRightHintInset = 100;
/// Clear of the column of icons at the left edge.
constexpr double kLeftHintX = 150;
// A near-layer plate stands with its foot this far above the top of its building's area; the
// legion's plate instead has its foot kPlateTucked below that top.
constexpr double kPlateAbove = 6;
constexpr double kPlateTucked = 60;

// Positions within the far layer (portal, cranes) and the middle layer (legion), so they scroll
// with those layers. The portal's animation, button and plate share one x.
constexpr Vec2 kPortal{541, 568};
constexpr Vec2 kCranes{980, 560};
constexpr Vec2 kLegion{1445, 434};

/// The gated buildings and the function whose state their animation shows. The legion shows the arena's.
constexpr std::pair<Site, Feature> kAnimatedByGate[] = {
    {Site::mothership, Feature::motherUpgrade},
    {Site::summoning, Feature::draws},
    {Site::goldMine, Feature::goldMine},
    {Site::arena, Feature::arena},
    {Site::intensify, Feature::intensify},
    {Site::expedition, Feature::expedition},
    {Site::legion, Feature::arena},
    {Site::exchangeShop, Feature::exchangeShop},
};

}  // namespace

// The order matters. The three layers must exist before addNearLayer ends, because it places them
// all, and the edge hints before judgeIsShowTip, which shows or hides them. The update task is
// registered first but uses plates_ and strip_, so it must not run until construction is over.
MainScene::MainScene(MyApp& app) : GameScene(app, kName) {
    updating_ = onUpdate([this](double dt) { updateFreeTime(dt); });
    // Paired with leaveCity in onExit, which passes the same clock's time.
    app.record().enterCity(app.clock().seconds());
    playMusic("main", "mainBg");

    addFarLayer();
    addMiddleLayer();
    addNearLayer();
    addEdgeHints();
    icons_ = add<HubIcons>(app).atZ(kIconDepth);
    addTop(*this);
    // One listener on the near layer serves the buildings of all three layers. A cancelled touch
    // forgets the gesture, so it ends in neither a fling nor a tap.
    near_->listen({.began = [this](const Touch& touch) { return touchBegan(touch); },
                   .moved = [this](const Touch& touch) { touchMoved(touch); },
                   .ended = [this](const Touch& touch) { touchEnded(touch); },
                   .cancelled = [this](const Touch&) { gesture_ = {}; }});

    showGuidance();

    // Normal looks are made visible first; the call after it then starts the clips on them and
    // sets the hints.
    btnState();
    judgeIsShowTip(false);
    strip_ = add<AnnouncementStrip>(app).at(screen::cx, 470).atZ(kStripDepth);
}

MainScene::~MainScene() {
    // The city's nodes go first, so that their pictures are unused; the kept city node returns to its keeper and
    // holds its own, and the next screen's are held by that screen.
    while (!children().empty()) children().back()->detach().reset();
    engine().assets().dropUnusedPictures();
}

// The city

void MainScene::addFarLayer() {
    Node& far = add().named("background").atZ(kFarDepth);
    far_ = far;
    far.add<Sprite>("data/main/bg_sky.png").anchored(anchor::topLeft).at(0, screen::height);
    far.add<ArmatureNode>("data/main/endless").at(kPortal).play("stand", ArmatureNode::kEndless);
    far.add<ArmatureNode>("data/main/jxk").at(kCranes).play("stand", ArmatureNode::kEndless);
    // This button has only a pressed picture: the looping animation added just before it, at the
    // same point, is what the player sees at rest.
    ui::MyButtonOptions portal{.pressed = {"data/main/wideClickBg.png"}, .mainSceneBtn = true};
    far.add<ui::MyButton>(std::move(portal)).named("endless").at(kPortal);
    addPlate(far, "data/main/plate/endless.png", {kPortal.x, city::building(Site::endless).area.bottom}, "endless");
}

void MainScene::addMiddleLayer() {
    Node& middle = add().named("background2").atZ(kMiddleDepth);
    middle_ = middle;
    constexpr double kHillsTop = screen::height - 80;
    middle.add<Sprite>("data/main/bg_hills.png").anchored(anchor::topLeft).at(0, kHillsTop);
    ui::MyButtonOptions legion{
        .normal = {"data/main/army.xml"}, .pressed = {"data/main/btnClickBg.png"}, .mainSceneBtn = true};
    // The button's name matters, as buttonOf finds buttons by name within their layer.
    middle.add<ui::MyButton>(std::move(legion)).named("army").at(kLegion);
    addPlate(middle, "data/main/plate/army.png", {kLegion.x, city::building(Site::legion).area.top - kPlateTucked},
             "army");
}

void MainScene::addNearLayer() {
    Node& near = add().named("slidelayer").sized(screen::width, screen::height).atZ(kNearDepth);
    near_ = near;
    // The city node is kept beyond this scene, while the plates and their badges are made anew
    // with it, so the plates get a node of their own beside it.
    city_ = Helper::createBg(near, true);
    Node& plates = near.add().named("plates");
    plates_ = plates;
    static constexpr std::pair<Site, const char*> kPlates[] = {
        {Site::goldMine, "hjkd"},  {Site::expedition, "beifa"},  {Site::generals, "djt"},   {Site::team, "bz"},
        {Site::campaign, "start"}, {Site::mothership, "lfh"},    {Site::summoning, "zbcq"}, {Site::intensify, "zbdz"},
        {Site::synthesis, "zbhc"}, {Site::exchangeShop, "zbqh"}, {Site::arena, "txdy"},
    };
    for (const auto& [site, picture] : kPlates) {
        const city::Building& building = city::building(site);
        const Vec2 at{building.area.center().x, building.area.top + kPlateAbove};
        // The plate takes the building's node name, not its picture's, and the badges below look
        // it up by that name.
        addPlate(plates, fmt::format("data/main/plate/{}.png", picture), at, std::string(building.node));
    }

    const User& user = app_.user();
    const Database& database = app_.db();
    const auto open = [&](Feature feature) { return PublicMethod::isAvailable(user, database, feature); };
    const auto badge = [&](std::string_view node, int count) {
        countBadge(*plates.find(fmt::format("plate_{}", node)), count);
    };
    // The result of find is dereferenced unchecked, so a name given here must be the node name of
    // a site listed in kPlates. Where a feature has a gate, its count is passed as 0 while the
    // gate is shut.
    badge("team", PublicMethod::campVacancy(user));
    badge("gamble", PublicMethod::judgeGunOperation(user, database));
    badge("goldHole", open(Feature::goldMine) && user.isUpperLimit == 1 ? 1 : 0);
    badge("equipCreate", open(Feature::exchangeShop) ? user.counts : 0);
    badge("equipLottery", open(Feature::draws) ? user.freeCount : 0);
    badge("secongNoNone", open(Feature::arena) ? user.pvpNum : 0);
    const bool dockOpen = PublicMethod::judgeIsOpenFunction(user, database, Feature::motherUpgrade);
    badge("base", dockOpen ? PublicMethod::judgeIsBaseUpgrade(user, database) : 0);
    // Brings the city back to where it was last scrolled. The order is far, middle, near, as
    // remember writes it.
    placeLayers({user.offsetPoint[0], user.offsetPoint[1], user.offsetPoint[2]});
}

// The point given is the middle of the plate's foot, and "plate_" keeps its name apart from the
// building's button.
void MainScene::addPlate(Node& layer, const std::string& picture, Vec2 at, std::string name) {
    layer.add<Sprite>(picture).anchored(anchor::bottom).at(at).named("plate_" + name);
}

// The hints belong to the scene and not to a layer, so they stay at the screen's edges while the
// city scrolls. Both use the same animation, mirrored for the right side, and stay hidden until
// judgeIsShowTip decides.
void MainScene::addEdgeHints() {
    leftTips_ = add<ArmatureNode>("data/main/edgeHint").named("leftTips").at(kLeftHintX, screen::cy).atZ(kHintDepth);
    rightTips_ = add<ArmatureNode>("data/main/edgeHint").named("rightTips").atZ(kHintDepth);
    rightTips_->at(screen::width - kRightHintInset, screen::cy).scaled(-1, 1);
    for (ArmatureNode* hint : {leftTips_.get(), rightTips_.get()}) {
        hint->play("stand", ArmatureNode::kEndless);
        hint->setVisible(false);
    }
}

city::LayerXs MainScene::layerXs() const {
    return {far_->x(), middle_->x(), near_->x()};
}

void MainScene::placeLayers(const LayerXs& xs) {
    far_->setX(xs.far);
    middle_->setX(xs.middle);
    near_->setX(xs.near);
}

// Index 2 must stay the near layer, since nearOffset reads it back from there.
void MainScene::remember(const LayerXs& xs) {
    app_.record().rememberCityOffsets({xs.far, xs.middle, xs.near});
}

// Running flings are stopped first, or they would carry the layers away from zero again. A stopped
// fling also never reaches its closing call, so the hints are refreshed here.
void MainScene::showCityHome() {
    for (Node* layer : {far_.get(), middle_.get(), near_.get()}) layer->stopActions();
    placeLayers({});
    remember({});
    judgeIsShowTip(true);
}

// The remembered offset, not the layer's present x. The two differ during a fling, when the record
// already holds the target.
double MainScene::nearOffset() const {
    return app_.user().offsetPoint[2];
}

// Touches

bool MainScene::touchBegan(const Touch& touch) {
    // A touch stops a fling where it is, and the buildings are then found where they are seen.
    for (Node* layer : {far_.get(), middle_.get(), near_.get()}) layer->stopActions();
    remember(layerXs());
    gesture_ = {.start = touch.location};
    // With start and current equal, a press inside a building lights it at once, before any
    // movement.
    getBtnClick(touch.location, touch.location);
    return true;
}

// Runs for each movement of the finger. Only the near offset is remembered here, as hit tests need
// it; all three are written when the touch ends. Once the layers have moved, the touch counts as
// dragged until it ends.
void MainScene::touchMoved(const Touch& touch) {
    const double dx = touch.location.x - touch.previous.x;
    gesture_.lastDx = dx;
    if (const auto moved = city::dragged(layerXs(), dx)) {
        placeLayers(*moved);
        app_.record().rememberNearOffset(moved->near);
        gesture_.dragged = true;
    }
    // Until the city moves, sliding off the building hides its pressed look and sliding back shows
    // it. After that the look is left alone, and touchEnded clears it.
    if (!gesture_.dragged) getBtnClick(gesture_.start, touch.location);
    judgeIsShowTip(true);
}

// Finishes a drag, then decides separately whether the touch was also a tap. Both the start and
// the lifting point are tested against the building where the drag left it, so a short drag that
// keeps both inside one building still opens it.
void MainScene::touchEnded(const Touch& touch) {
    // The buildings are placed as the drag has left them, where the finger lifts among them; a fling's target is
    // not yet where they are seen.
    const double offset = nearOffset();
    if (gesture_.dragged) {
        btnState();
        // Without a fling the layers rest where they are. Otherwise the record gets the target at
        // once, while the nodes are still on their way.
        const LayerXs rest = city::flung(layerXs(), gesture_.lastDx).value_or(layerXs());
        if (rest != layerXs()) fling(rest);
        remember(rest);
    }
    const city::Building* building = city::buildingAt(gesture_.start, offset);
    const bool staysOn = building && city::onScreen(*building, offset).contains(touch.location);
    // Cleared only after the start point has served the hit test, and before tapped, which may
    // enter another scene.
    gesture_ = {};
    if (staysOn) tapped(*building);
}

void MainScene::fling(const LayerXs& targets) {
    dragAction(*far_, targets.far);
    dragAction(*middle_, targets.middle);
    dragAction(*near_, targets.near);
}

// Moves one layer along x and keeps its y. Each layer refreshes the hints when its own move ends,
// so the near layer's call finds it at its final x, which the hints are measured from.
void MainScene::dragAction(Node& layer, double x) {
    layer.run(act::sequence(act::moveTo(city::kFlingSeconds, {x, layer.y()}, Ease::exponentialOut),
                            act::call([this] { judgeIsShowTip(true); })));
}

// Null when the building has no node name, or when its layer has no MyButton of that name, so
// callers must check. Near buildings are sought in the kept city node, not in near_ itself.
ui::MyButton* MainScene::buttonOf(const city::Building& building) const {
    if (building.node.empty()) return nullptr;
    Node* layer = building.layer == Layer::far      ? far_.get()
                  : building.layer == Layer::middle ? middle_.get()
                                                    : city_.get();
    return dynamic_cast<ui::MyButton*>(layer->find(building.node));
}

// The building is chosen by where the touch began; the current point only decides whether it looks
// pressed. Another building under the finger never lights up.
void MainScene::getBtnClick(Vec2 start, Vec2 current) {
    const city::Building* building = city::buildingAt(start, nearOffset());
    ui::MyButton* button = building ? buttonOf(*building) : nullptr;
    if (!button) return;
    const bool on = city::onScreen(*building, nearOffset()).contains(current);
    button->pressed().setVisible(on);
}

void MainScene::btnState() {
    for (const city::Building& building : city::buildings()) {
        if (ui::MyButton* button = buttonOf(building)) {
            button->normal().setVisible(true);
            button->pressed().setVisible(false);
        }
    }
}

// What the buildings do

void MainScene::tapped(const city::Building& building) {
    // A tap on the legion ends here with an alert that this version does not open it; neither its
    // gate nor its scene is reached.
    if (building.site == Site::legion) {
        btnState();
        app_.alert("当前版本不开放军团");
        return;
    }
    // The player has gone where the lesson pointed, whatever the hall then shows.
    if (building.site == Site::generals) markStarUpLesson();
    open(building);
}

// A building without a gate, or with an open one, is entered directly; a shut gate leaves it to
// diamondsUnlocked to call back. The callback holds the building by reference, so pass one that
// outlives it, such as an entry of the city's own table.
void MainScene::open(const city::Building& building) {
    if (building.site == Site::arena) btnState();
    if (!building.gate || PublicMethod::isAvailable(app_.user(), app_.db(), *building.gate)) {
        return enterBuilding(building);
    }
    if (building.site != Site::head) btnState();
    app_.diamondsUnlocked(*building.gate, [this, &building] { enterBuilding(building); });
}

// Cases that return have only sent a request, and the reply brings the screen. Cases that break go
// on to enter the building's scene directly.
void MainScene::enterBuilding(const city::Building& building) {
    if (!building.sound.empty()) playSound("main", building.sound);
    // The answers to the requests open their screens (the city's routes).
    switch (building.site) {
        case Site::goldMine: app_.send(msg::ReqGoldHole{}, waitForAck(kEntryWait)); return;
        case Site::expedition: app_.send(msg::EntryWarMapSceneMessage{}, waitForAck(kEntryWait)); return;
        // This waits for a particular message rather than for an acknowledgement.
        case Site::endless: app_.send(msg::ReqEndlessInfo{}, WaitSpec{{MsgID::FRIEND_ENDLESS}}); return;
        case Site::summoning: app_.send(msg::EquipExtractRequest{}); return;
        case Site::arena: app_.send(msg::EntryArenaSceneMessage{}); return;
        case Site::synthesis: btnState(); break;
        default: break;
    }
    app_.enterScene(std::string(building.scene));
}

// Looks that follow the player's progress

void MainScene::setBuildingAnimations() {
    const User& user = app_.user();
    const Database& database = app_.db();
    for (const auto& [site, feature] : kAnimatedByGate) {
        ui::MyButton* button = buttonOf(city::building(site));
        auto* look = button ? dynamic_cast<ArmatureNode*>(&button->normal()) : nullptr;
        // Buildings whose normal look is not an armature have no clips to play and are passed
        // over.
        if (!look) continue;
        const bool open = PublicMethod::isAvailable(user, database, feature);
        // A shut function plays "close", an available one not yet entered plays "open", and one
        // already entered plays "stand".
        const char* clip = !open ? "close" : PublicMethod::hasEntered(user, feature) ? "stand" : "open";
        look->play(clip, ArmatureNode::kEndless);
    }
    if (PublicMethod::clearance(user, kCampaignTipStage)) {
        ui::MyButton* campaign = buttonOf(city::building(Site::campaign));
        if (auto* look = campaign ? dynamic_cast<ArmatureNode*>(&campaign->normal()) : nullptr) {
            look->play("tip", ArmatureNode::kEndless);
        }
    }
}

void MainScene::judgeIsShowTip(bool skipAnimations) {
    // Dragging calls this method on every move. The clips depend on progress and not on the
    // scroll, so they are then left running.
    if (!skipAnimations) setBuildingAnimations();
    const User& user = app_.user();
    const Database& database = app_.db();
    const auto open = [&](Feature feature) { return PublicMethod::isAvailable(user, database, feature); };
    const auto fresh = [&](Feature feature) { return open(feature) && !PublicMethod::hasEntered(user, feature); };

    // Later checks overrule earlier ones, so the order is the priority: 12 beats 4, which beats 5.
    // With a camp vacancy and a gold mine never entered, the hint points to 12. The numbers pick
    // entries of mainIconPos.
    std::optional<int> left;
    if (open(Feature::motherUpgrade) && (PublicMethod::judgeIsBaseUpgrade(user, database) > 0 ||
                                         !PublicMethod::hasEntered(user, Feature::motherUpgrade))) {
        left = 5;
    }
    if (PublicMethod::campVacancy(user) > 0) left = 4;
    if (fresh(Feature::goldMine)) left = 12;

    // Here 10 beats 7, which beats 11. An arena that is open but never entered first gives 11 and
    // ends as 10; once entered, with pvpNum above 0, it stays 11 unless intensify is fresh.
    std::optional<int> right;
    if (open(Feature::arena) && (!PublicMethod::hasEntered(user, Feature::arena) || user.pvpNum > 0)) right = 11;
    if (fresh(Feature::intensify)) right = 7;
    if (fresh(Feature::arena)) right = 10;

    const double x = near_->x();
    const auto& places = database.mainIconPos;
    if (left) {
        if (const db::MainIconPos* place = findNth(places, *left)) {
            // Shown once the city has scrolled at least as far as the place's right edge. For a
            // place at x 300 and 100 wide that edge is 350, so the hint shows at a scroll of -350
            // but not at -349.
            leftTips_->setVisible(std::abs(x) >= place->x + place->size.width / 2);
        }
    }
    if (right) {
        if (const db::MainIconPos* place = findNth(places, *right)) {
            // Place 10 is measured against half the near layer's scroll: -400 counts as 200.
            const double scrolled = *right == 10 ? x / 2 : x;
            // Shown while the place's left edge is at or beyond the view's right edge. For a place
            // at x 1600 and 200 wide the left edge is 1500: a scroll of 345 gives 1155 + 345 =
            // 1500 and shows the hint, 346 hides it.
            rightTips_->setVisible(std::abs(scrolled) + kRightBoundary <= place->x - place->size.width / 2);
        }
    }
}

// Lifecycle

void MainScene::onEnter() {
    GameScene::onEnter();
    defeatHit();
}

void MainScene::onExit() {
    app_.record().leaveCity(credits_, app_.clock().seconds());
    // Stopped before the strip leaves, because the update task calls the strip.
    stop(updating_);
    strip_->leave();
    GameScene::onExit();
}

// The record advances the countdowns in credits_ and tells which free counts changed, so a badge
// is redrawn only then and not on every update. The strip needs its time on every call.
void MainScene::updateFreeTime(double dt) {
    const city::Credits changed = app_.record().countCredits(credits_, dt);
    if (changed.draws) countBadge(*plates_->find("plate_equipLottery"), app_.user().freeCount);
    if (changed.forges) countBadge(*plates_->find("plate_equipCreate"), app_.user().counts);
    strip_->update(dt);
}

void MainScene::supervisor() {
    logLine("------Enter Supervisor----------");
    app_.enterScene("SuperScene");
}

}  // namespace ms
