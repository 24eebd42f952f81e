/*
 * Sets up a battle and steps it frame by frame until it is decided. The constructor picks the
 * mode, then builds the stage, the ship and the controls in that order, because each step uses
 * what the one before left in map_. start() registers the frame callback, and update() then moves
 * the stars, the map, the aim and the timed chests until an outcome goes to onStageEnd(). Pauses
 * go through pause_, whose freeze hook stops the map and the widgets and sets running_. The host
 * methods carry the map's tallies to the HUD.
 */
#include "app/scenes/battle/StageScene.h"

#include "app/battle/ship/Mother.h"
#include "app/battle/stage/Stage.h"
#include "app/common/Helper.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/db/StageRows.h"
#include "app/db/TextRows.h"
#include "app/net/messages/Diamonds.h"
#include "app/net/messages/Results.h"
#include "app/rules/Drops.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/Loadouts.h"
#include "app/scenes/battle/BattleAim.h"
#include "app/scenes/battle/BattleHud.h"
#include "app/scenes/battle/BattlePause.h"
#include "app/scenes/battle/BattleTips.h"
#include "app/scenes/battle/GunSwapMenu.h"
#include "app/scenes/battle/NewMonsterCards.h"
#include "app/scenes/battle/ShipControls.h"
#include "app/scenes/battle/SpartaPanel.h"
#include "app/scenes/battle/StarBoard.h"
#include "app/scenes/battle/TimedChests.h"
#include "app/scenes/shared/Newbie.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Shapes.h"
#include "extension/AudioEngine.h"
#include "extension/Skeleton.h"

namespace ms {
namespace {

// Stacking order in the scene: the aim lies under the stage, the widgets above both, and the HUD
// at 20 stays above the dimmer at 15. The weapon menu hangs from the HUD, so it is not darkened by
// the dimmer it raises.
constexpr int kStageZ = -1;
constexpr int kWidgetsZ = 0;
constexpr int kAimZ = -2;
constexpr int kDimmerZ = 15;
constexpr int kHudZ = 20;
// The stars ride the top bar over the middle of the screen; the wave bar stands below, where the boss bar comes.
constexpr Vec2 kStarsOnTopBar{732, 42};
constexpr StarBoardLook kStarsLook{.text = style::cream};
constexpr Vec2 kWaveBarAt{630, 46};
constexpr std::uint8_t kMenuDim = 128;
constexpr double kHitFlashFade = 0.8;
constexpr double kRamShakeAfter = 1;
constexpr double kRamShake = 0.3;
constexpr double kRamShakeStrength = 50;
constexpr double kTipSeconds = 20;

}  // namespace

// The kind asked for at the start outweighs the record: endless and trial are settled before
// isActivity or taskID is looked at. The activity flag in turn comes before the first battle's id.
StageScene::StageScene(MyApp& app, BattleStart start)
    : GameScene(app, kName), start_(std::move(start)), user_(app.user()), random_(app.random().next()) {
    if (start_.kind == BattleKind::endless)
        mode_ = Mode::endless;
    else if (start_.kind == BattleKind::trial)
        mode_ = Mode::trial;
    else if (user_.isActivity)
        mode_ = Mode::activity;
    else if (user_.taskID == kFirstBattle)
        mode_ = Mode::firstBattle;
    else
        mode_ = Mode::campaign;
    buildStage();
    buildShip();
    buildControls();
    volume_ = AudioEngine::getInstance().musicVolume();
}

// Defined here because the header only forward-declares the classes its unique_ptr members hold,
// and deleting them needs the complete types.
StageScene::~StageScene() = default;

const User& StageScene::liveUser() const {
    return app_.user();
}

// The cast is unchecked and relies on the map's row being a db::Stage, so the two modes that have
// no such row leave before it. Callers must test for null, as buildControls() does before making
// the stars and the timed chests.
const db::Stage* StageScene::stageRow() const {
    if (mode_ == Mode::activity || mode_ == Mode::endless) return nullptr;
    return static_cast<const db::Stage*>(map_->data());
}

// Asked of the record the battle began with, so the ship's rush and the panel built later get
// their answer from the same data.
bool StageScene::rushOpen() const {
    return PublicMethod::judgeIsOpenFunction(user_, app_.db(), Feature::sparta);
}

// A trial is included, so its story queue and tips are built, although dramaShow() tells no story
// in that mode.
bool StageScene::storyAllowed() const {
    return mode_ == Mode::campaign || mode_ == Mode::firstBattle || mode_ == Mode::trial;
}

void StageScene::buildStage() {
    const bool endless = mode_ == Mode::endless;
    // jumpWaveNum counts from 1, so starting at wave 5 means 4 waves already played. The lower
    // bound keeps 0 from giving -1.
    const int played = endless ? std::max(0, start_.jumpWaveNum - 1) : 0;
    auto stage = std::make_unique<battle::Stage>(battle::BattleContext{app_.db(), user_, random_},
                                                 endless ? std::nullopt : std::optional<int>(user_.taskID), played);
    // The host is set before the stage joins the scene or loads a wave, so that whatever it
    // reports from then on has a receiver.
    stage->scene = this;
    map_ = &adopt(std::move(stage));
    map_->setZ(kStageZ);
    map_->setHiding(false);
    if (endless) {
        map_->startFromLoaded(start_.firstWave, start_.resKeys);
        map_->setWavesPlayed(played);
        jumpWaveNum = start_.jumpWaveNum;
    }
    // Other modes leave story_ empty, which is why its users test it before reading the queue.
    if (storyAllowed() && map_->data()) {
        story_.emplace(user_, app_.db(), map_->data()->id);
        tips_ = BattleTips(Newbie::getNewbieTipeData(app_.db(), map_->data()->id), kTipSeconds);
    }
    widgets_ = add<Node>().atZ(kWidgetsZ).named("battleWidgets");
    widgets_->setSize(screen::size);
}

void StageScene::buildShip() {
    auto ship = std::make_unique<battle::Mother>(*map_, PublicMethod::makeLoadout(user_), true, false);
    ship->setPosition(battle::kShipInBattle);
    battle::Mother& mother = map_->addObj(std::move(ship));
    // The rest of the scene reaches the ship through this member. It must be set before
    // buildControls(), which dereferences it for the weapon menu.
    map_->mother = mother;
    // The rush, once the stage that opens it is won: an unlock bought early does not bring it into battle. A row
    // without a code of its own reads "spart_11"; an empty code, as the activities give, names no row, so their bar
    // never fills.
    const std::string& spartaCode = map_->data() ? map_->data()->sparta : map_->endlessRow()->sparta;
    if (rushOpen()) map_->openRush(app_.db().sparta.find(spartaCode));
}

void StageScene::buildControls() {
    const bool endless = mode_ == Mode::endless;
    // The HUD comes first: the aim takes it as an argument, and the controls, the weapon menu, the
    // rush panel and the star board are attached to it.
    auto& hud = add<BattleHud>(display, endless, user_.useGold, kWaveBarAt).atZ(kHudZ).named("hud");
    hud_ = hud;
    // The aim is made before the weapon menu, so menuOpen tests gunUI_ before asking it anything.
    aim_ = add<BattleAim>(*map_, hud,
                          AimHooks{
                              .menuOpen = [this] { return gunUI_ && gunUI_->isShowGunUI(); },
                              .menuTouched = [this](Vec2 at) { changeGun(at); },
                              .openMenu = [this] { gunUI_->showGunUI(); },
                              .closeMenu = [this] { gunUI_->hideGunUI(); },
                              .ignoring = [this] { return isWin_; },
                          })
               .atZ(kAimZ);

    pause_ = std::make_unique<BattlePause>(
        app_, *this,
        BattlePause::Hooks{.freeze = [this](bool paused) { freeze(paused); }, .quit = [this] { quitFromPause(); }});
    if (user_.initialTask) pause_->addButton(hud, true, [this] { return isWin_; });

    const ShipControlsMode controls{
        .hiding = mode_ == Mode::campaign || mode_ == Mode::firstBattle,
        .autoBox = mode_ != Mode::activity && mode_ != Mode::firstBattle,
        .ramDisabled = mode_ == Mode::activity,
        .ramHidden = mode_ == Mode::trial,
    };
    // The map gets the same autoBox value as the controls, so both start out in agreement: off in
    // an activity stage and in the first battle, on elsewhere.
    map_->setAutoCombat(controls.autoBox);
    controls_ = hud.add<ShipControls>(display, app_.db(), liveUser(), controls,
                                      ShipControls::Hooks{.mayRam = [this] { return mayRam(); },
                                                          .ram = [this] { ram(); },
                                                          .autoAim = [this](bool on) { aim_->setAuto(on); }});

    std::array<bool, 5> open{};
    const UnitLocks& locks = user_.locks();
    // Seats are numbered from 1 and the array from 0, so seat 1 fills open[0]. The cast to Station
    // relies on both enums using the same numbers.
    for (const Seat seat : kSeats) open[static_cast<std::size_t>(seat) - 1] = locks[static_cast<Station>(seat)];
    gunUI_ = hud.add<GunSwapMenu>(app_.db(), *map_->mother, open,
                                  GunSwapMenu::Hooks{.pause = [this] { pause(2); },
                                                     .resume = [this] { resume(); },
                                                     .dim = [this](bool on) { dimBattlefield(on); }})
                 .at(BattleAim::kMenuAt)
                 .atZ(2);

    cards_ =
        std::make_unique<NewMonsterCards>(app_.db(), *this, hud,
                                          NewMonsterCards::Hooks{.pause = [this] { pause(2); },
                                                                 .resume = [this] { resume(); },
                                                                 .refused = [this] { return gunUI_->isShowGunUI(); }});
    hud.stageUI(*map_);
    updateHP();
    // In a trial, or before the rush is open, the handle stays empty; updateEnergy() and
    // returnFightScenes() therefore check it first.
    if (rushOpen() && mode_ != Mode::trial) sparta_ = hud.add<SpartaPanel>([this] { spartaTapped(); });
    // Activity and endless battles get neither a star board nor timed chests, and update() tests
    // for both.
    if (const db::Stage* row = stageRow()) {
        stars_ = hud.topBar().add<StarBoard>(app_.db(), user_, *row, *map_, kStarsLook).at(kStarsOnTopBar);
        timeChests_ = std::make_unique<TimedChests>(
            app_.db(), user_, *row, *map_, display.taskBar.get(),
            [this, elite = row->type == db::StageType::elite, id = row->id](const std::vector<int>& won) {
                app_.record().keepTimedChests(elite, id, won);
            });
    }
    // What the result chests hold, rolled once for display; a run of the endless mode has none.
    if (!endless) chests_ = PublicMethod::getChestsGood(app_.db(), *map_->data(), app_.random());
    controls_->controlBtnShow(liveUser());
}

// maxHp is taken from the ship only now, so the bar first filled in buildControls() is filled
// again with it.
void StageScene::onTransitionFinished() {
    decideDoubleDrop();
    maxHp = map_->mother ? map_->mother->maxhp : 0;
    updateHP();
}

void StageScene::onExit() {
    // Kept on leaving the scene, whatever the outcome, as long as the stage was built.
    if (map_) app_.record().keepAttackValue(map_->attackValue());
    AudioEngine::getInstance().stopMusic();
    Skeleton::removeAllArmatureCache();
}

void StageScene::start() {
    // The callback is registered once. A second call returns before touching running_, so it
    // cannot wake a battle that is paused or over.
    if (frame_ != TaskId{}) return;
    running_ = true;
    frame_ = onUpdate([this](double dt) { update(dt); });
}

Node& StageScene::node() {
    return *widgets_;
}

// The frame

void StageScene::update(double dt) {
    // The callback stays registered through a pause; this flag alone makes its frames do nothing.
    if (!running_) return;
    battle::Mother* ship = map_->mother.get();
    // The stars are judged before the outcome is read, so the last map step still counts for them.
    // A ship that is gone passes 0 health, which keeps a survival star from being earned.
    if (StarBoard* stars = stars_.get()) stars->updateStarConditions(dt, ship ? ship->hp : 0);
    // Checked ahead of the map's own outcome, so too many friendly losses beat a clear reported in
    // the same frame.
    if (friendlyLossDefeat()) return;
    if (map_->outcome().clear) {
        // Both flags go down before the result is handed on: running_ stops the next frame from
        // reporting it again, and frameHeld_ keeps freeze(false) from undoing that.
        running_ = false;
        frameHeld_ = true;
        return onStageEnd(*map_->outcome().clear);
    }
    controls_->updateHiding(*map_, liveUser(), engine().clock().now());
    map_->update(dt);
    // Aims after the map has moved, so the aim works from this frame's positions.
    aim_->autoAim();
    if (timeChests_) timeChests_->timeChestsUpdata(dt);
    hitFlash();
}

bool StageScene::friendlyLossDefeat() {
    // A row without this condition can't be lost here. With dead at 3, two friendly losses let the
    // battle go on and the third ends it.
    const std::optional<int> dead = map_->data() ? map_->data()->winConditions.dead : std::nullopt;
    if (!dead || map_->tally().playKilled < *dead) return false;
    isLose_ = true;
    running_ = false;
    map_->pause(true);
    lose();
    return true;
}

void StageScene::hitFlash() {
    battle::Mother* ship = map_->mother.get();
    if (!ship || !ship->ishitmother) return;
    // A flash still showing gives way, and the next frame starts a new one.
    if (hitFlash_) return hitFlash_.remove();
    auto& flash = add<Sprite>("data/stage/hit_screen.png").at(screen::center).atZ(kDimmerZ - 1);
    flash.setSize(screen::size);
    flash.run(act::sequence(act::fadeOut(kHitFlashFade), act::removeSelf()));
    hitFlash_ = flash;
    // Cleared only once a new flash is up. The frame that removes an old flash leaves the hit
    // pending, so the next one still sees it.
    ship->ishitmother = false;
}

void StageScene::freeze(bool paused) {
    map_->pause(paused);
    map_->setTreePaused(paused);
    widgets_->setTreePaused(paused);
    // The wave bar's marker moves by itself along the wave, and waits with the battle.
    if (Node* bar = display.taskBar.get()) bar->setTreePaused(paused);
    // Lifting a pause doesn't always restart the frames: the battle must have been started, must
    // not have ended and must not be held on a result. A pause taken before start() thus ends with
    // the battle still waiting.
    running_ = !paused && frame_ != TaskId{} && !ended_ && !frameHeld_;
}

void StageScene::changeGun(Vec2 at) {
    gunUI_->touched(at);
}

// The host's displays

void StageScene::updateMoney() {
    hud_->updateMoney(map_->tally().money);
}

void StageScene::updateHP() {
    const battle::Mother* ship = map_->mother.get();
    // Without a ship the HUD keeps the last figures it was given.
    if (ship) hud_->updateHP(ship->hp, ship->maxhp, maxHp);
}

void StageScene::updateScore() {
    hud_->updateScore(map_->tally().score);
}

void StageScene::updateTimeline() {
    hud_->updateTimeline(*map_);
}

void StageScene::pause(int mode) {
    // Only mode 2 is passed on as true; every other number becomes false.
    pause_->pause(mode == 2);
}

void StageScene::resume() {
    // Closes the mark that showDrama() set for a dialogue, whoever asks for the resume.
    dramaStar = false;
    pause_->resume();
}

void StageScene::dimBattlefield(bool on) {
    // Safe to repeat in either direction: switching on twice keeps the one layer, so the dark
    // never doubles.
    if (!on) return dimmer_.remove();
    if (!dimmer_) dimmer_ = add<ColorLayer>(Color::black(kMenuDim)).atZ(kDimmerZ).named("dimmer");
}

void StageScene::refreshCrash() {
    controls_->refreshCrash(liveUser());
}

void StageScene::isCanEmploy() {
    controls_->isCanEmploy(liveUser(), map_->modes().ishiding);
}

void StageScene::useDiamond(int type) {
    // The number is cast without a range check, so the caller must pass a value of DiamondUse.
    app_.send(msg::UseDiamond{.wType = static_cast<DiamondUse>(type)});
}

void StageScene::useCollideCounts() {
    // The ram is taken off the local record at once, without waiting for an answer to the message.
    app_.record().spendRam();
    app_.send(msg::UseCollideCounts{});
}

std::string StageScene::sceneType() const {
    // The crash report names the kind of battle; the mode is the one the scene started with.
    if (mode_ == Mode::activity) return "activity";
    if (map_->isEndless()) return "endless";
    return mode_ == Mode::trial ? "Test" : "mission";
}

// The ram

bool StageScene::mayRam() const {
    const battle::Mother* ship = map_->mother.get();
    // The menu handle is tested first because the answer may be asked for before buildControls()
    // has made the menu. An open menu, a won battle, a missing ship or a raised shield each refuse
    // the ram.
    return !(gunUI_ && gunUI_->isShowGunUI()) && !isWin_ && ship && !ship->isopenShield;
}

// The ship is used without a null test, so this may run only when mayRam() has just said yes.
void StageScene::ram() {
    playSound("stage", "bomb");
    map_->mother->crash(battle::SkillUse::paid());
    controls_->isCanEmploy(liveUser(), true);
    // The charge's flash and shake follow the press, whatever the ship made of it.
    after(kRamShakeAfter, [this] {
        Helper::playOnce(*widgets_, "data/stage/rush1", {100, 100});
        // A shake already running is left alone, so two never add up.
        if (!map_->shaking()) map_->run(act::shake(kRamShake, kRamShakeStrength));
    });
}

}  // namespace ms
