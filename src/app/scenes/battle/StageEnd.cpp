// How a PvE battle starts (the double drop), is revived, and ends.

#include <cmath>

#include "app/battle/bullet/Bullet.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/stage/Stage.h"
#include "app/common/Button.h"
#include "app/common/Countdown.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/Diamonds.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/Results.h"
#include "app/net/messages/System.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TutorialProgress.h"
#include "app/scenes/battle/BattleAim.h"
#include "app/scenes/battle/BattlePause.h"
#include "app/scenes/battle/GunSwapMenu.h"
#include "app/scenes/battle/NewMonsterCards.h"
#include "app/scenes/battle/ShipControls.h"
#include "app/scenes/battle/SpartaPanel.h"
#include "app/scenes/battle/StageScene.h"
#include "app/scenes/battle/StarBoard.h"
#include "app/scenes/battle/TimedChests.h"
#include "app/scenes/results/EndlessResultPanel.h"
#include "app/scenes/results/Results.h"
#include "app/scenes/shared/FreeForges.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Shapes.h"
#include "extension/AudioEngine.h"

namespace ms {
namespace {

constexpr int kOfferClose = 5;
constexpr double kStartDelay = 0.3;
constexpr double kReviveDelay = 2;
constexpr double kDriveOff = 3;
constexpr std::uint8_t kOfferDim = 128;
constexpr std::uint8_t kReviveDim = 178;
constexpr std::uint8_t kTrialDim = 190;
constexpr int kTrialZ = 900;

// Reads one price, chosen by a pointer to member. Without the money row it gives 0, which passes
// the callers' tests for enough diamonds.
int priceOf(const Database& database, int db::MoneyData::*field) {
    return database.moneyData ? database.moneyData.get()->*field : 0;
}

}  // namespace

// The double drop

void StageScene::decideDoubleDrop() {
    // Switched off before the choice, because the paths that follow only ever switch it on.
    map_->setDoubleDrops(false);
    const User& user = liveUser();
    if (user.newbie || mode_ == Mode::activity || mode_ == Mode::trial) return start();
    // A double drop already owned is used before diamonds are asked for. The battle starts on
    // either answer, doubled only if the use succeeded.
    if (user.doubleNum > 0) return useProp(static_cast<int>(msg::PropKind::doubleDrop));
    onDrop2();
}

void StageScene::onDrop2() {
    const int price = priceOf(app_.db(), &db::MoneyData::doubleGold);
    // A player who cannot pay gets no offer, and the battle starts at once.
    if (liveUser().diamond < price) return start();
    // Shared by the dialog's listener and the timer below, both of which hold copies of `begin`.
    // The timer is not stopped when the player answers, so without one common flag the battle
    // would be started twice.
    auto closed = std::make_shared<bool>(false);
    const auto begin = [this, closed] {
        if (std::exchange(*closed, true)) return;
        startAfter(kStartDelay);
    };
    auto content = std::make_unique<Node>();
    content->setSize({420, 220});
    content->add<ArmatureNode>("data/stage/double").at(210, 150).playFirst(ArmatureNode::kEndless);
    content->add<Label>("将怪物的掉落变为双倍！", style::body).at(210, 66);
    content->add<TimeCount>(kOfferClose).named("offerCountdown").at(150, -44);
    DialogOptions options;
    options.content = std::move(content);
    options.buttons = {DialogButton{.normal = "data/popUpBox/buy.png", .name = "buyDouble"}};
    options.listener = [this, begin](int tag) {
        // Tag 1 is the buy button. With any other tag the battle begins without the double drop.
        if (tag == 1) {
            playSound("common", "ok");
            // The purchase is not awaited: the double drop is on from here.
            app_.send(msg::UseDiamond{.dwRMB = 3, .wType = DiamondUse::doubleDrop});
            map_->setDoubleDrops(true);
        }
        begin();
    };
    Dialog& dialog = app_.showDialog(std::move(options), ModalOptions{.alpha = kOfferDim});
    dialog.setName("doubleDrop");
    auto cost = std::make_unique<Row>(8);
    cost->append<Label>("消耗", style::body);
    cost->append<PriceTag>(PriceTag::kDiamond, price, style::caption.sized(26));
    dialog.decorate(Dialog::kOk, std::move(cost));
    playSound("stage", "double");
    Handle<Dialog> handle = dialog;
    // Lasts as long as the countdown shown in the dialog. The dialog may have been answered by
    // then, so it is reached through a handle.
    after(kOfferClose, [handle, begin] {
        if (Dialog* open = handle.get()) open->callback();
        // Needed in case closing the dialog did not reach the listener; if it did, the flag is
        // already set and this does nothing.
        begin();
    });
}

void StageScene::startAfter(double seconds) {
    after(seconds, [this] { start(); });
}

void StageScene::useProp(int kind) {
    const auto prop = static_cast<msg::PropKind>(kind);
    // A refusal means something different for each prop: the double drop is merely missing and the
    // battle starts without it, while a failed revive ends the battle.
    const auto refused = [this, prop] {
        if (prop == msg::PropKind::doubleDrop) return start();
        defeat();
    };
    app_.send(msg::ReqUseProp{.propType = prop}, waitForAck())
        .onSuccess(*this,
                   [this, prop] {
                       if (prop == msg::PropKind::doubleDrop) {
                           // Set before start, so the battle runs doubled from its first moment.
                           map_->setDoubleDrops(true);
                           return start();
                       }
                       // Any prop other than the double drop is treated as a revive.
                       onRetry();
                   })
        .onFailure(*this, refused);
}

// Revive

void StageScene::onStageEnd(int result) {
    aim_->hideReticle();
    // The menu pauses the battle while it is open, and closing it resumes, so it must not stay
    // open into the end of the battle.
    if (gunUI_->isShowGunUI()) gunUI_->hideGunUI();
    // 1 is a win; any other value is a loss.
    if (result == 1) return victory();
    // Trials offer no revive and show the same closing screen for a win and a loss.
    if (mode_ == Mode::trial) return isTestHero();
    offerRevive();
}

void StageScene::offerRevive() {
    // The order is an owned revive first, then the offer for diamonds, then defeat. Activity
    // battles skip both and are lost at once.
    const User& user = liveUser();
    const bool activity = mode_ == Mode::activity;
    // A battle given up from the pause panel meanwhile spends nothing on its ship.
    if (!activity && user.resurgence > 0)
        return void(after(kReviveDelay, [this] {
            if (!ended_) useProp(static_cast<int>(msg::PropKind::revive));
        }));
    const int price = priceOf(app_.db(), &db::MoneyData::rebirth);
    if (activity || user.diamond < price) return defeat();
    after(kReviveDelay, [this, price] {
        // The battle can be given up during the two seconds before this runs; the offer would then
        // appear over its result.
        if (ended_) return;
        auto text = std::make_unique<Node>();
        text->add<Label>("大人，胜利在望，要花费", style::body).at(0, 40);
        auto& cost = text->add<Row>(8).at(-60, -16);
        cost.append<Sprite>("data/top/diamond.png").setScale(0.6);
        cost.append<Label>(std::to_string(price), style::caption.sized(30));
        cost.layOut();
        text->add<Label>("立即满血复活吗！", style::body).at(0, -70);
        text->add<ArmatureNode>("data/stage/repair").at(0, 150).playFirst(ArmatureNode::kEndless);
        DialogOptions options;
        options.content = std::move(text);
        options.buttons = {DialogButton{.normal = "data/popUpBox/demand.png", .name = "revive"}};
        options.listener = [this](int tag) {
            // Declining in any way ends the battle here, since nothing else follows the offer.
            if (tag != 1) return defeat();
            after(kStartDelay, [this] { retry(); });
        };
        app_.showDialog(std::move(options), ModalOptions{.alpha = kReviveDim}).setName("reviveOffer");
    });
}

void StageScene::retry() {
    if (SpartaPanel* panel = sparta_.get()) panel->hideBarEffect();
    // Nothing blocks the screen: the answer, however late, revives or ends the battle.
    app_.send(msg::UseDiamond{.dwRMB = 2, .wType = DiamondUse::revive})
        .onSuccess(*this, [this] { onRetry(); })
        .onFailure(*this, [this] { defeat(); });
}

void StageScene::onRetry() {
    battle::Mother& ship = *map_->mother;
    map_->reopen();
    // The sweep takes a dead ship out of its layer; one that fell outside the battlefield's frame is still there.
    const auto& ships = map_->layer(battle::Layer::mother);
    // The ship is put back only when the layer does not list it; adding it without the search
    // could enter it twice.
    if (std::ranges::none_of(ships, [&ship](const Handle<battle::Actor>& one) { return one.get() == &ship; }))
        map_->addObj(static_cast<battle::Actor&>(ship));
    ship.motherRetry();
    ship.updateTitle();
    frameHeld_ = false;
    // A revive that lands while the pause panel is up runs once the panel's count is over.
    running_ = !pause_->paused();
    // A boss that fell with the ship still wins the battle: the story's boss check passed it by while the battle
    // stood lost, and the stage leaves a battle with a fallen boss to its host, so nothing else would end it.
    if (map_->outcome().boosDie) map_->settle(1);
    ship.crash(battle::SkillUse::freeOf());
}

// The common end for a lost ship whose revive was declined, refused or out of reach. Endless runs
// report a score instead of a loss.
void StageScene::defeat() {
    if (mode_ == Mode::endless) return endlessFinish(false);
    lose();
}

// The end

void StageScene::victory() {
    // A stage without data or without a kill condition has no count to meet. With a condition of
    // 30, a battle won with 29 kills still counts as lost.
    const std::optional<int> kill = map_->data() ? map_->data()->winConditions.kill : std::nullopt;
    if (kill && map_->tally().killed < *kill) return mode_ == Mode::trial ? isTestHero() : lose();
    // Runs only while the initial task is unset, so a first battle that was already passed does
    // not restore the record again.
    if (mode_ == Mode::firstBattle && !user_.initialTask) restoreFirstBattleRecord();
    battle::Mother* ship = map_->mother.get();
    // Settled before win() reads the stars. A ship that is gone counts as 0 hp.
    if (StarBoard* stars = stars_.get()) stars->settle(ship ? ship->hp : 0);
    isWin_ = true;
    if (SpartaPanel* panel = sparta_.get()) panel->disableHead();
    musicFadeOut(*this, volume_);
    // Takes the shots off the screen before the ship drives away; the layer itself is cleared
    // after the loop.
    for (const auto& bullet : map_->layer(battle::Layer::bullet))
        if (battle::Actor* shot = bullet.get()) shot->remove();
    map_->clearLayer(battle::Layer::bullet);
    playSound("mother", "run");
    // With no ship there is no drive to wait for, so the result comes at once.
    if (!ship) return win();
    // The distance is measured from where the ship stands to the right edge: from x 300 it moves
    // by the screen's width less 300, in three seconds wherever it starts. The result waits for
    // the end of the move.
    ship->run(act::sequence(act::moveBy(kDriveOff, {screen::width - ship->x(), 0}), act::call([this] {
                                AudioEngine::getInstance().stopAllEffects();
                                map_->pause(true);
                                // Done only after the drive, as pausing the tree earlier would
                                // halt the ship's own move.
                                map_->setTreePaused(true);
                                mode_ == Mode::trial ? isTestHero() : win();
                            })));
}

void StageScene::restoreFirstBattleRecord() {
    // The answer is not awaited; the local record is restored and saved whatever the server
    // replies.
    app_.send(msg::PassNewscene{.initialTask = 1});
    app_.record().recoverUser();
    app_.record().firstBattleDone();
    app_.savePowerDefense();
}

void StageScene::win() {
    // win, lose, isTestHero and endlessFinish share this flag: the first to get here ends the
    // battle, and later calls return without a second result. Delayed revive steps read it too.
    if (std::exchange(ended_, true)) return;
    running_ = false;
    std::array<bool, 3> states{};
    int stars = 0;
    if (mode_ == Mode::activity) {
        // The cast relies on the mode: an activity battle's data must be an ActivityStage row.
        const auto& row = static_cast<const db::ActivityStage&>(*map_->data());
        // Starts from all three stars and takes away those not earned; the first is always given.
        // With star2 at 50 and star3 at 80, 80 kills give three stars, 60 give two and 49 give
        // one.
        states = {true, true, true};
        stars = 1;
        if (map_->tally().killed >= row.star3) {
            stars = 3;
        } else {
            states[2] = false;
            if (map_->tally().killed >= row.star2)
                stars = 2;
            else
                states[1] = false;
        }
    } else if (const StarBoard* board = stars_.get()) {
        states = board->starState();
        stars = board->stars();
        // A board without stars turns the win into a loss. The flag has to be cleared first, or
        // lose() would return at its own test and no result would appear. A battle that has no
        // board goes on with 0 stars.
        if (stars == 0) {
            ended_ = false;
            return lose();
        }
    }
    playSound("stage", stars < 3 ? "win" : "thoroughly");
    // Comes before the monster count and the boss code are copied from the bookkeeping below.
    map_->judgeBlame();
    // The way back captures the app, the stage row and the star count but not the scene, so it
    // does not need this scene to be alive when it is called.
    BattleResult result{.stage = map_->data(),
                        .activity = mode_ == Mode::activity,
                        .stars = states,
                        .money = static_cast<int>(map_->tally().money),
                        .monsterCount = map_->bookkeeping().Blame_Count,
                        .bossCode = map_->bookkeeping().Boss_Code,
                        .chests = chests_,
                        .onBack = [&app = app_, stage = map_->data(), stars] { leaveBattle(app, *stage, stars); }};
    // Only battles with timed chests fill these two fields; otherwise they keep their defaults.
    if (timeChests_) {
        result.timeDropNum = timeChests_->timeDropNum();
        result.passTimeBox = timeChests_->passTimeBox();
    }
    // The battle stays as it stood under the box.
    showWin(app_, std::move(result));
}

void StageScene::lose() {
    if (std::exchange(ended_, true)) return;
    running_ = false;
    musicFadeOut(*this, volume_);
    isEndLose_ = true;
    // A step that the battle began leads back to it after the loss.
    if (liveUser().newbie) app_.record().rescanNewbie();
    playSound("stage", "lose");
    // A loss passes on the money collected, but neither stars nor chests.
    BattleResult result{
        .stage = map_->data(), .activity = mode_ == Mode::activity, .money = static_cast<int>(map_->tally().money)};
    if (timeChests_) {
        result.timeDropNum = timeChests_->timeDropNum();
        result.passTimeBox = timeChests_->passTimeBox();
    }
    showLose(app_, std::move(result));
}

void StageScene::isTestHero() {
    if (std::exchange(ended_, true)) return;
    running_ = false;
    // The player's record is recovered here, before the button can lead to the main scene.
    app_.record().recoverUser();
    auto& layer = add<ColorLayer>(Color::black(kTrialDim)).atZ(kTrialZ);
    // Keeps touches from reaching the battle beneath, which leaves the button as the way out.
    layer.swallowTouches();
    layer.add<Sprite>("data/common/blackBase7.png").at(screen::center);
    auto& back = layer.add<Button>("data/stage/goBack.png").at(screen::center).named("goBack");
    back.add<Label>("主界面", style::caption).at(back.center());
    back.onTap([this] {
        playSound("common", "back");
        app_.enterScene("MainScene");
    });
}

void StageScene::endlessFinish(bool quit) {
    if (std::exchange(ended_, true)) return;
    running_ = false;
    EndlessResult result{.score = static_cast<int>(map_->tally().score),
                         .money = static_cast<int>(map_->tally().money),
                         .wave = map_->waves().currIndex,
                         .seconds = map_->waves().clock,
                         .quit = quit};
    // Each drop becomes its own entry; equal codes are not merged here.
    for (const battle::DebrisDrop& drop : map_->dropArr()) result.drops.push_back({drop.code, drop.num});
    showEndlessResult(app_, std::move(result));
}

void StageScene::quitFromPause() {
    // Giving up goes straight to the end of the battle, with no offer to revive. An endless run
    // still gets its result, marked as quit, and other battles count as lost.
    if (mode_ == Mode::trial) return isTestHero();
    if (mode_ == Mode::endless) return endlessFinish(true);
    lose();
}

// Server replies

void StageScene::onOperateResult(const msg::OperateResult& result, int /*tag*/) {
    // The server's reason for refusing a run's report has been read: on to the lobby without a result.
    if (result.wMsgID == MsgID::ENDLESS_FINISH && !result.succeeded()) leaveEndless(app_);
}

void StageScene::onRecv(const Message& message) {
    // Gets the first look at each message; what it takes is not handled any further here.
    if (enterOnFreeForges(app_, message)) return;
    const auto result = message.as<msg::OperateResult>();
    if (!result) return;
    if (result->wMsgID == MsgID::USE_DIAMOND) {
        // The double drop was set on at the send; its answer only refreshes the buttons.
        isCanEmploy();
    } else if (result->wMsgID == MsgID::ENTER_STAGE && result->succeeded()) {
        // Only an accepted entry changes the scene; a refused one leaves the player where they
        // are.
        app_.enterScene("LoadingScene", MyApp::fadeTR());
    }
}

}  // namespace ms
