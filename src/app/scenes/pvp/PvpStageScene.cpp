#include "app/scenes/pvp/PvpStageScene.h"

#include "app/battle/ship/Mother.h"
#include "app/battle/ship/OtherMother.h"
#include "app/battle/stage/AiOpponent.h"
#include "app/battle/stage/PvpStage.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/rules/Loadouts.h"
#include "app/rules/Snapshots.h"
#include "app/scenes/battle/BattleAim.h"
#include "app/scenes/battle/BattlePause.h"
#include "app/scenes/battle/GunSwapMenu.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/pvp/PvpHud.h"
#include "app/user/BattleFlags.h"
#include "engine/Engine.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Shapes.h"
#include "engine/widgets/CheckBox.h"

namespace ms {
namespace {

constexpr int kStageZ = -1;
constexpr int kAimZ = -2;
constexpr int kWidgetsZ = 0;
constexpr int kHudZ = 20;
constexpr std::uint8_t kMenuDim = 128;
constexpr Vec2 kOtherShipAt{screen::width + 170, -160};
constexpr Vec2 kAutoAt{1196, 71};
/// Automatic aim with nothing to shoot fires at the opponent's side of the field, at a height drawn anew each frame.
constexpr double kIdleX = 971;
constexpr int kIdleLow = 30;
constexpr int kIdleHigh = 610;
/// The user type of a live opponent who plays himself; the other type is driven by this client.
constexpr int kConnectedPlayer = 0;

constexpr Vec2 kPauseAt{screen::width / 2 + 100, screen::height - 50};

/// The live match may name an arena of its own; one that this client lacks gives the arena's own rules.
const db::DuelRules& arenaRow(const Database& database, const User& user) {
    if (const db::Arena* row = database.pvpArena.find(user.pvpname)) return *row;
    return database.pvpArena.at("arena01");
}

/// The expedition stage that the server named, checked; an unknown one fights on the first stage's rules.
const db::CrusadeStage* expeditionStage(const Database& database, const User& user) {
    if (!database.crusade || database.crusade->crusade01.empty()) return nullptr;
    const auto& stages = database.crusade->crusade01;
    const db::CrusadeStage* stage = findNth(stages, user.expedition ? user.expedition->battleIndex : 1);
    return stage ? stage : &stages.front();
}

/// The record that the fight reads, with the fight marked on it first, as it may be entered without its loader.
const User& marked(MyApp& app, DuelMode mode) {
    app.record().markBattle(mode == DuelMode::expedition ? BattleKind::expedition : BattleKind::arena);
    return app.user();
}

}  // namespace

PvpStageScene::PvpStageScene(MyApp& app, DuelMode mode, std::unique_ptr<DuelRoute> route)
    : GameScene(app, mode == DuelMode::expedition ? kExpedition : kName),
      mode_(mode),
      route_(std::move(route)),
      user_(marked(app, mode)),
      random_(app.random().next()) {
    sendBeacon(*this, kBeacon);
    if (const db::CrusadeStage* stage = mode_ == DuelMode::expedition ? expeditionStage(app_.db(), user_) : nullptr) {
        basedata_ = stage;
        propTask_ = stage->propTask;
    } else {
        basedata_ = &arenaRow(app_.db(), user_);
    }
    const double meanPower = (user_.power + user_.pvpPlayerData.loadout.power) / 2.0;
    auto stage =
        std::make_unique<battle::PvpStage>(battle::BattleContext{app_.db(), user_, random_}, *basedata_, meanPower);
    stage->scene = this;
    map_ = &adopt(std::move(stage));
    map_->setZ(kStageZ);
    widgets_ = add<Node>().atZ(kWidgetsZ).named("battleWidgets");
    widgets_->setSize(screen::size);
    buildShips();
    buildControls();
    // A connected player moves his own ship, once the live match has agreed on the start.
    if (user_.otherUser && user_.otherUser->userType == kConnectedPlayer)
        holdStart_ = true;
    else
        opponent_ = std::make_unique<battle::AiOpponent>(*map_);
}

PvpStageScene::~PvpStageScene() = default;

void PvpStageScene::buildShips() {
    auto own = std::make_unique<battle::Mother>(*map_, PublicMethod::makeLoadout(user_), true, false);
    own->setPosition(battle::kShipInBattle);
    map_->mother = map_->addObj(std::move(own));
    const Loadout opponent = PublicMethod::facedBy(user_, app_.db(), user_.pvpPlayerData.loadout);
    auto other = std::make_unique<battle::OtherMother>(*map_, opponent, true);
    other->setPosition(kOtherShipAt);
    other->setScale(Vec2{-1, 1});
    map_->otherMother = map_->addObj(std::move(other));
}

void PvpStageScene::buildControls() {
    auto& hud = add<PvpHud>(user_.name, user_.pvpPlayerData.playerName).atZ(kHudZ).named("hud");
    hud_ = hud;
    aim_ = add<BattleAim>(*map_, hud,
                          AimHooks{
                              .menuOpen = [this] { return gunUI_ && gunUI_->isShowGunUI(); },
                              .menuTouched = [this](Vec2 at) { gunUI_->touched(at); },
                              .openMenu = [this] { gunUI_->showGunUI(); },
                              .closeMenu = [this] { gunUI_->hideGunUI(); },
                              .ignoring = [this] { return state_.has_value(); },
                              .idleTarget = [this] { return idleTarget(); },
                              .duel = true,
                          })
               .atZ(kAimZ);
    map_->setAutoCombat(true);
    auto& box = hud.add<CheckBox>(CheckBoxImages{
        .off = "data/stage/autoAck.png", .on = "data/stage/autoAck2.png", .off_pressed = "data/stage/autoAck2.png"});
    box.at(kAutoAt).named("auto");
    box.setSelected(true);
    box.onToggle([this](bool on) { aim_->setAuto(on); });
    if (mode_ == DuelMode::expedition) {
        pause_ = std::make_unique<BattlePause>(
            app_, *this,
            BattlePause::Hooks{.freeze = [this](bool paused) { freeze(paused); }, .quit = [this] { giveUp(); }},
            BattlePause::Look{.quitSound = false,
                              .pauseSound = false,
                              .bare = true,
                              .pauseButton = "data/stage/pause1.png",
                              .pausePressed = "data/stage/pause2.png",
                              .continuePressed = "data/stage/start_down.png",
                              .quitPressed = "data/stage/close_down.png"});
        pause_->addButton(
            hud, true, [this] { return state_.has_value(); }, kPauseAt);
    }

    // The fight goes on while the menu is open.
    std::array<bool, 5> open{};
    const UnitLocks& locks = user_.locks();
    for (const Seat seat : kSeats) open[static_cast<std::size_t>(seat) - 1] = locks[static_cast<Station>(seat)];
    const GunSwapMenu::Hooks hooks{.pause = [] {}, .resume = [] {}, .dim = [this](bool on) { dimField(on); }};
    // The heads show no charge.
    const GunSwapLook look{.chargedMarks = false};
    gunUI_ = hud.add<GunSwapMenu>(app_.db(), *map_->mother, open, hooks, look).at(BattleAim::kMenuAt).atZ(2);
    hud.showTime(basedata_->time);
}

void PvpStageScene::dimField(bool on) {
    if (!on) return dimmer_.remove();
    // Over the field, at its depth, and beneath everything else of the scene.
    if (!dimmer_) dimmer_ = add<ColorLayer>(Color::black(kMenuDim)).atZ(kStageZ).named("dimmer");
}

void PvpStageScene::onTransitionFinished() {
    maxHp = map_->mother ? map_->mother->maxhp : 0;
    otherMaxHp = map_->otherMother ? map_->otherMother->maxhp : 0;
    updateHP();
    updateHpOther();
    // The live link broke while the fight was loading: nobody can win it.
    if (app_.record().takeBrokenLink()) return decide(DuelResult::draw);
    if (!holdStart_) start();
}

void PvpStageScene::setOpponent(std::unique_ptr<battle::OpponentDriver> driver) {
    opponent_ = std::move(driver);
}

void PvpStageScene::start() {
    if (frame_ != TaskId{} || state_) return;
    time_ = basedata_->time;
    frame_ = onUpdate([this](double dt) { update(dt); });
    map_->start();
}

Node& PvpStageScene::node() {
    return *widgets_;
}

std::optional<battle::DuelFactors> PvpStageScene::basedata() const {
    battle::DuelFactors factors{.ratio = basedata_->ratio,
                                .callHp = basedata_->callHp,
                                .callAtk = basedata_->callAtk,
                                .callrepair = basedata_->callrepair};
    factors.propTask = propTask_;
    return factors;
}

// The frame

void PvpStageScene::update(double dt) {
    if (state_ || frozen_) return;
    if (const std::optional<DuelResult> result = fallen()) return decide(*result);
    map_->update(dt);
    aim_->autoAim();
    countDown(dt);
    if (!opponent_) return;
    if (state_) return opponent_->lastFrame(dt);
    opponent_->frame(dt);
}

/// A ship has fallen once its fade-out is over. The opponent's ship is looked at first, so that two ships ending
/// their fade in one frame give the player the win.
std::optional<DuelResult> PvpStageScene::fallen() const {
    const battle::OtherMother* other = map_->otherMother.get();
    const battle::Mother* own = map_->mother.get();
    if (!other || other->lose) return DuelResult::win;
    if (!own || own->lose) return DuelResult::loss;
    return std::nullopt;
}

void PvpStageScene::countDown(double dt) {
    // The clock runs on through a ship's fade-out: running out first, it ends the fight by the hulls.
    if (!time_) return;
    time_ = std::max(0.0, *time_ - dt);
    if (*time_ <= 0) timeUp();
    hud_->showTime(*time_);
}

void PvpStageScene::freeze(bool paused) {
    frozen_ = paused;
    map_->pause(paused);
    map_->setTreePaused(paused);
    widgets_->setTreePaused(paused);
}

Vec2 PvpStageScene::idleTarget() {
    return {kIdleX, static_cast<double>(random_.between(kIdleLow, kIdleHigh))};
}

void PvpStageScene::updateHP() {
    if (const battle::Mother* ship = map_->mother.get())
        hud_->updateHP(battle::Side::player, ship->hp, ship->maxhp, maxHp);
}

void PvpStageScene::updateHpOther() {
    if (const battle::OtherMother* ship = map_->otherMother.get())
        hud_->updateHP(battle::Side::opponent, ship->hp, ship->maxhp, otherMaxHp);
}

}  // namespace ms
