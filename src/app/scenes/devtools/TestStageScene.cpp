/*
 * Runs the test battle: builds the battlefield, the ship and the controls, advances them each
 * frame, and passes requests between the battlefield and the widgets. The constructor builds the
 * parts, but frames begin only after the transition, when start is called directly or through the
 * double-drop offer. map_ is the stage in play and is replaced by a revive, so hooks must read it
 * anew instead of keeping a stage. running_ gates the frame, and ended_ keeps a finished battle
 * from starting again.
 */
#include "app/scenes/devtools/TestStageScene.h"

#include "app/battle/TestSetting.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/stage/Stage.h"
#include "app/common/Helper.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/db/ShopRows.h"
#include "app/db/StageRows.h"
#include "app/db/TextRows.h"
#include "app/net/messages/Diamonds.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/Loadouts.h"
#include "app/scenes/battle/BattleAim.h"
#include "app/scenes/battle/BattleHud.h"
#include "app/scenes/battle/BattlePause.h"
#include "app/scenes/battle/GunSwapMenu.h"
#include "app/scenes/battle/NewMonsterCards.h"
#include "app/scenes/battle/ShipControls.h"
#include "app/scenes/battle/SpartaPanel.h"
#include "app/scenes/battle/TimedChests.h"
#include "app/scenes/devtools/TestStarBoard.h"
#include "app/scenes/shared/Newbie.h"
#include "extension/AudioEngine.h"

namespace ms {
namespace {

constexpr int kStageZ = -1;
constexpr int kWidgetsZ = 0;
constexpr int kAimZ = -2;
constexpr int kHudZ = 20;
// As in the battle: the stars ride the top bar, the wave bar stands below, where the boss bar comes.
constexpr Vec2 kStarsOnTopBar{732, 42};
constexpr Vec2 kWaveBarAt{630, 46};
constexpr std::uint8_t kPanelDim = 128;
constexpr int kRamShown = 6;
constexpr double kShakeAfter = 1;
constexpr double kShake = 0.3;
constexpr double kShakeStrength = 50;
constexpr double kTipSeconds = 8;

}  // namespace

TestStageScene::TestStageScene(MyApp& app) : GameScene(app, kName), user_(app.user()), random_(app.random().next()) {
    // The order matters: the ship is added to the stage, and the controls need both, as the gun
    // menu takes the ship and the star board the stage's row.
    map_ = &buildStage(0);
    story_.emplace(user_, app_.db(), user_.taskID);
    tips_ = BattleTips(Newbie::getNewbieTipeData(app_.db(), user_.taskID), kTipSeconds);
    widgets_ = add<Node>().atZ(kWidgetsZ).named("battleWidgets");
    widgets_->setSize(screen::size);
    buildShip(false, battle::kShipInBattle);
    buildControls();
    // Remembered for onExit, which restores it after the fade that a lost battle starts.
    volume_ = AudioEngine::getInstance().musicVolume();
}

// Defaulted here, where the includes complete the types, because a unique_ptr cannot delete an
// incomplete one.
TestStageScene::~TestStageScene() = default;

// Usable once buildStage has returned, since that throws when the stage has no row.
const db::Stage& TestStageScene::stageRow() const {
    return static_cast<const db::Stage&>(*map_->data());
}

// A new battle passes 0, a revive the number of waves already played. The caller must store the
// result in map_ and then call buildShip, as neither is done here.
battle::Stage& TestStageScene::buildStage(int playedWaves) {
    auto stage =
        std::make_unique<battle::Stage>(battle::BattleContext{app_.db(), user_, random_}, user_.taskID, playedWaves);
    stage->scene = this;
    battle::Stage& built = adopt(std::move(stage));
    built.setZ(kStageZ);
    built.setHiding(false);
    // Only a finger aims here.
    built.setAutoCombat(false);
    if (!built.data()) throw Error("the test record's stage {} is not in the content", user_.taskID);
    // Without writing into the row: the content stays as it was loaded.
    const std::string& code = static_cast<const db::Stage&>(*built.data()).sparta;
    // The opening condition alone: a feature opened by other means gives no rush here.
    if (PublicMethod::judgeIsOpenFunction(user_, app_.db(), Feature::sparta))
        built.openRush(app_.db().sparta.find(code));
    return built;
}

// Puts the ship on the stage that map_ points to, so on a revive map_ must already be the new
// stage.
void TestStageScene::buildShip(bool fullCharge, Vec2 at) {
    auto ship = std::make_unique<battle::Mother>(*map_, PublicMethod::makeLoadout(user_), true, fullCharge);
    ship->setPosition(at);
    map_->mother = map_->addObj(std::move(ship));
    // Known before anything draws the hull bars.
    maxHp = map_->mother->maxhp;
}

// Runs before buildGunMenu, which is why menuOpen allows for an empty gunUI_. The hooks look the
// menu up at each call and so go on working when a revive replaces it.
void TestStageScene::buildAim() {
    aim_ = add<BattleAim>(*map_, *hud_,
                          AimHooks{
                              .menuOpen = [this] { return gunUI_ && gunUI_->isShowGunUI(); },
                              .menuTouched = [this](Vec2 at) { gunUI_->touched(at); },
                              .openMenu = [this] { gunUI_->showGunUI(); },
                              .closeMenu = [this] { gunUI_->hideGunUI(); },
                              .ignoring = [this] { return ended_; },
                              .stationZones = false,
                              .menuWhenDead = true,
                          })
               .atZ(kAimZ);
}

void TestStageScene::buildGunMenu() {
    std::array<bool, 5> open{};
    const UnitLocks& locks = user_.locks();
    // Seats count from 1 and the array from 0: seat 1 fills open[0] and seat 5 fills open[4]. A
    // seat has the same number as the station whose lock decides it.
    for (const Seat seat : kSeats) open[static_cast<std::size_t>(seat) - 1] = locks[static_cast<Station>(seat)];
    gunUI_ = hud_->add<GunSwapMenu>(app_.db(), *map_->mother, open,
                                    GunSwapMenu::Hooks{.pause = [this] { pause(2); }, .resume = [this] { resume(); }})
                 .at(BattleAim::kMenuAt)
                 .atZ(2);
}

// The steps follow their use: hud_ is set before buildAim and buildGunMenu, which dereference it,
// and controls_ before controlBtnShow.
void TestStageScene::buildControls() {
    auto& hud = add<BattleHud>(display, false, user_.useGold, kWaveBarAt).atZ(kHudZ).named("hud");
    hud_ = hud;
    buildAim();
    pause_ = std::make_unique<BattlePause>(
        app_, *this, BattlePause::Hooks{.freeze = [this](bool paused) { freeze(paused); }, .quit = [this] { leave(); }},
        BattlePause::Look{.dim = kPanelDim, .plainCount = true, .quitSound = false, .refusesRepeats = false});
    if (user_.initialTask) pause_->addButton(hud, true, [this] { return ended_; });
    controls_ = hud.add<ShipControls>(
        display, app_.db(), app_.user(), ShipControlsMode{},
        ShipControls::Hooks{.mayRam = [this] { return mayRam(); }, .ram = [this] { ram(); }, .autoAim = {}});
    buildGunMenu();
    cards_ =
        std::make_unique<NewMonsterCards>(app_.db(), *this, hud,
                                          NewMonsterCards::Hooks{.pause = [this] { pause(2); },
                                                                 .resume = [this] { resume(); },
                                                                 .refused = [this] { return gunUI_->isShowGunUI(); }});
    hud.stageUI(*map_);
    updateHP();
    // Without a rush row no panel is made and sparta_ stays empty, which onRetry and offerRevive
    // allow for.
    if (map_->rush().SpartaData) sparta_ = hud.add<SpartaPanel>([this] { spartaTapped(); });
    auto& stars = hud.topBar().add<TestStarBoard>(app_.db(), user_, stageRow(), *map_);
    stars.setPosition(kStarsOnTopBar);
    stars_ = stars;
    controlBtnShow();
    if (Node* bar = display.taskBar.get()) chests_ = std::make_unique<TimedChests>(stageRow(), *map_, *bar);
}

void TestStageScene::controlBtnShow() {
    const User& user = app_.user();
    controls_->controlBtnShow(user);
    // Either the count or the present step must have reached 6. A count of 5 at step 5 keeps the
    // ram button hidden, and an empty newbie counts as step 0. A rush hides the button in any
    // case.
    const bool tutored = user.Newbie_Count >= kRamShown || user.newbie.value_or(0) >= kRamShown;
    if (Node* button = display.crash.get()) button->setVisible(tutored && !isSparta_);
}

void TestStageScene::onTransitionFinished() {
    maxHp = map_->mother ? map_->mother->maxhp : 0;
    updateHP();
    // A player still in the tutorial gets no offer: his drops are set to single and the battle
    // starts at once. Anyone else goes through onDrop2, which leads to start itself.
    if (!app_.user().newbie) return onDrop2();
    map_->setDoubleDrops(false);
    start();
}

void TestStageScene::onExit() {
    auto& audio = AudioEngine::getInstance();
    audio.stopMusic();
    // A fade that the switch cut short must not leave the next scene's music quieter.
    audio.setMusicVolume(volume_);
}

void TestStageScene::start() {
    // A second call, or one after the end, does nothing, so update is registered only once.
    if (frame_ != TaskId{} || ended_) return;
    frame_ = onUpdate([this](double dt) { update(dt); });
    // A dialogue that is already up starts the battle when it closes.
    running_ = !dramaStar;
}

Node& TestStageScene::node() {
    return *widgets_;
}

// The frame

void TestStageScene::update(double dt) {
    if (!running_) return;
    if (TestStarBoard* board = stars_.get()) board->update(dt, *map_);
    // The first frame that finds an outcome only sets the delay to 0; later frames add to it until
    // it passes kEndDelay, and the stage keeps moving meanwhile. During a rush the branch below
    // sets the delay back to 0 while the outcome stands, so the whole wait comes after the rush.
    if (endDelay_ && !isSparta_) {
        *endDelay_ += dt;
        if (*endDelay_ > kEndDelay) {
            // Cleared before the end is handled, and the return keeps this frame from updating the
            // stage once more.
            running_ = false;
            return onStageEnd(map_->outcome().clear.value_or(0));
        }
    } else if (map_->outcome().clear) {
        endDelay_ = 0;
    }
    map_->update(dt);
    if (chests_) chests_->timeChestsUpdata(dt);
}

void TestStageScene::freeze(bool paused) {
    // The rush runs its battlefield through the pause that begins it.
    if (!paused || !map_->rush().isPatternType) map_->pause(paused);
    map_->setTreePaused(paused);
    widgets_->setTreePaused(paused);
    // Lifting a pause does not start a battle by itself: start must have registered the frame, and
    // the battle must not have ended. A pause lifted before start therefore leaves running_ false.
    running_ = !paused && frame_ != TaskId{} && !ended_;
}

// The host's displays

void TestStageScene::updateMoney() {
    hud_->updateMoney(map_->tally().money);
}

void TestStageScene::updateHP() {
    // Without a ship the bars stay as they are. maxHp is the scene's own copy, taken when the ship
    // was built and again after the transition.
    if (const battle::Mother* ship = map_->mother.get()) hud_->updateHP(ship->hp, ship->maxhp, maxHp);
}

void TestStageScene::updateTimeline() {
    hud_->updateTimeline(*map_);
}

void TestStageScene::judgeNewMonsterShow() {
    cards_->judgeNewMonsterShow(*map_);
}

void TestStageScene::pause(int mode) {
    // Mode 0 is passed on as false and any other mode as true. Mode 1, used for the rush's intro,
    // also raises the curtain, and the check keeps a repeated pause from raising a second one.
    pause_->pause(mode != 0);
    if (mode == 1 && !spartaLayer_) spartaLayer_ = app_.showCurtain();
}

void TestStageScene::resume() {
    // Cleared so that a dialogue closed before start no longer holds the battle back, as start
    // reads this flag.
    dramaStar = false;
    spartaLayer_.remove();
    pause_->resume();
}

void TestStageScene::isCanEmploy() {
    controls_->isCanEmploy(app_.user(), false);
}

void TestStageScene::refreshCrash() {
    const db::MoneyData* prices = app_.db().moneyData.get();
    Node* shade = display.crashCd.get();
    // A balance equal to the price is enough; with less, the shade plays no effect.
    if (!prices || !shade || app_.user().diamond < prices->skillCollide) return;
    Helper::playOnce(*shade, "data/team/buzhen", shade->size().center());
}

void TestStageScene::useDiamond(int type) {
    app_.send(msg::UseDiamond{.wType = static_cast<DiamondUse>(type)});
}

bool TestStageScene::mayRam() const {
    const battle::Mother* ship = map_->mother.get();
    // ram uses the ship without a test of its own, so it must only be called after this has
    // returned true.
    return !gunUI_->isShowGunUI() && ship && !ship->isopenShield;
}

void TestStageScene::ram() {
    playSound("stage", "bomb");
    map_->mother->crash(battle::SkillUse::paid());
    controls_->isCanEmploy(app_.user(), true);
    // map_ is read when the delay is over, so a revive within that second makes the new stage
    // shake, not the removed one.
    after(kShakeAfter, [this] { map_->run(act::shake(kShake, kShakeStrength)); });
}

}  // namespace ms
