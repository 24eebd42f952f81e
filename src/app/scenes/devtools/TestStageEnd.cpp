// How the test battle starts (the double drops), is revived on a new battlefield, and ends.

#include "app/battle/ship/Mother.h"
#include "app/battle/stage/Stage.h"
#include "app/common/Countdown.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Diamonds.h"
#include "app/net/messages/System.h"
#include "app/rules/TutorialProgress.h"
#include "app/scenes/battle/BattleAim.h"
#include "app/scenes/battle/BattleHud.h"
#include "app/scenes/battle/BattlePause.h"
#include "app/scenes/battle/GunSwapMenu.h"
#include "app/scenes/battle/SpartaPanel.h"
#include "app/scenes/battle/TimedChests.h"
#include "app/scenes/devtools/TestFlow.h"
#include "app/scenes/devtools/TestScene.h"
#include "app/scenes/devtools/TestStageScene.h"
#include "app/scenes/devtools/TestStarBoard.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

// In seconds. The countdown on show and the timer that ends the offer both take it, so they run
// for the same time.
constexpr int kOfferClose = 5;
constexpr double kStartDelay = 0.3;
constexpr std::uint8_t kOfferDim = 128;
constexpr Vec2 kRevivedShipAt{-190, -160};
constexpr const char* kBossBar = "boss6033";

// Reads one price through a pointer to its column. Without a price row the price is 0, which a
// balance of 0 or more covers.
int priceOf(const Database& database, int db::MoneyData::*field) {
    return database.moneyData ? database.moneyData.get()->*field : 0;
}

/// The price under an offer: "消耗" and the diamonds.
std::unique_ptr<Node> costLine(int price) {
    auto line = std::make_unique<Row>(8);
    line->append<Label>("消耗", style::body);
    line->append<PriceTag>(PriceTag::kDiamond, price, style::caption.sized(26));
    line->layOut();
    return line;
}

}  // namespace

// The double drops

void TestStageScene::onDrop2() {
    // Drops begin single, also for a player who cannot pay: a balance below the price skips the
    // offer and starts the battle at once. A balance equal to the price is enough for the offer.
    map_->setDoubleDrops(false);
    const int price = priceOf(app_.db(), &db::MoneyData::doubleGold);
    if (app_.user().diamond < price) return start();
    // Shared by the dialog's listener and the timer below, since either may come first. The copies
    // of begin hold the same flag: the first call sets it and schedules the start, and later calls
    // return.
    auto closed = std::make_shared<bool>(false);
    const auto begin = [this, closed] {
        if (std::exchange(*closed, true)) return;
        after(kStartDelay, [this] { start(); });
    };
    auto content = std::make_unique<Node>();
    content->setSize({420, 220});
    content->add<Sprite>("data/stage/money2.png").at(210, 150);
    content->add<Label>("将怪物的掉落变为双倍！", style::body.sized(32)).at(210, 66);
    content->adopt(costLine(price)).at(130, 10);
    content->add<TimeCount>(kOfferClose).at(150, -40);
    DialogOptions options;
    options.content = std::move(content);
    DialogButton buy = DialogButton::ok().front();
    buy.name = "buyDouble";
    options.buttons = {buy};
    options.listener = [this, begin](int tag) {
        if (tag == Dialog::kOk) {
            playSound("stage", "ok");
            // Not awaited, and a refusal leaves them on: the test battle reports nothing.
            app_.send(msg::UseDiamond{.dwRMB = 3, .wType = DiamondUse::doubleDrop});
            map_->setDoubleDrops(true);
        }
        // Reached with any tag, so turning the offer down starts the battle as well.
        begin();
    };
    Dialog& dialog = app_.showDialog(std::move(options), ModalOptions{.alpha = kOfferDim});
    dialog.setName("doubleDrop");
    playSound("stage", "double");
    Handle<Dialog> handle = dialog;
    // When the time is up, an offer still open gets its callback. begin is then called directly
    // too, so the battle starts even if the dialog is gone or its callback does not lead there;
    // the flag lets this call do nothing when begin has already run.
    after(kOfferClose, [handle, begin] {
        if (Dialog* open = handle.get()) open->callback();
        begin();
    });
}

// The end and the revive

void TestStageScene::onStageEnd(int result) {
    // The battle is frozen before the result is weighed, so it does not go on behind the offer to
    // revive. Result 1 is a win. With another result, a balance below the price loses at once, and
    // otherwise the revive is offered.
    freeze(true);
    aim_->hideReticle();
    if (gunUI_->isShowGunUI()) gunUI_->hideGunUI();
    if (result == 1) return win();
    const int price = priceOf(app_.db(), &db::MoneyData::rebirth);
    if (app_.user().diamond < price) return lose();
    offerRevive(price);
}

void TestStageScene::offerRevive(int price) {
    auto content = std::make_unique<Node>();
    content->setSize({460, 260});
    content->add<Sprite>("data/stage/repairTitle.png").named("repairTitle").at(230, 190);
    content->add<Label>("立即修好你的机器人！继续战斗！", style::body.sized(30)).at(230, 80);
    content->adopt(costLine(price)).at(150, 20);
    DialogOptions options;
    options.content = std::move(content);
    options.buttons = {DialogButton{.normal = "data/popUpBox/demand.png", .name = "revive"}};
    options.listener = [this](int tag) {
        // Any tag but kOk turns the revive down, and the battle is lost.
        if (tag != Dialog::kOk) return lose();
        after(kStartDelay, [this] {
            retry();
            // The boss bar and the bar effect go once the request is sent, not when its answer
            // comes.
            if (Node* bar = find(kBossBar)) bar->remove();
            if (SpartaPanel* panel = sparta_.get()) panel->hideBarEffect();
        });
    };
    app_.showDialog(std::move(options), ModalOptions{.alpha = kOfferDim}).setName("reviveOffer");
}

void TestStageScene::retry() {
    // The answer is taken in onRecv. Without one the curtain lifts on the paused battle, whose pause panel leads out.
    app_.send(msg::UseDiamond{.dwRMB = 2, .wType = DiamondUse::revive}, WaitSpec{});
}

void TestStageScene::onRetry() {
    // The old stage stays in the tree while its wave, tally and double drops are copied out, and
    // is removed only after map_ points to its successor.
    battle::Stage& old = *map_;
    // Goes back one wave, but not below zero: an index of 4 gives 3, and an index of 1 or 0 gives
    // 0.
    const int wave = std::max(0, old.waves().currIndex - 1);
    const battle::BattleTally earned = old.tally();
    // The double drops were bought for the whole battle, not for one battlefield.
    const bool doubled = old.modes().drop2x;

    // Replaced before the rest is rebuilt, because buildShip, the tally and the displays below all
    // work on map_.
    map_ = &buildStage(wave);
    map_->setDoubleDrops(doubled);
    isSparta_ = false;
    if (SpartaPanel* panel = sparta_.get()) panel->reset();
    pause_->showButton(true);
    old.remove();

    // The revived ship comes with full charge, unlike the one built for the start of the battle.
    buildShip(true, kRevivedShipAt);
    // Starts from the new stage's tally and takes over only the three fields named here; the
    // others keep the new stage's values.
    battle::BattleTally kept = map_->tally();
    kept.money = earned.money;
    kept.killed = earned.killed;
    kept.friendlySurvivalNum = earned.friendlySurvivalNum;
    map_->restoreTally(kept);
    map_->setWavesPlayed(wave);
    // An old delay would still be past its limit, and the next frame would end the battle again at
    // once.
    endDelay_.reset();
    updateHP();
    // The old menu was built on the old ship, so it is replaced by one for the new ship.
    gunUI_.remove();
    buildGunMenu();
    aim_->follow(*map_);

    // Taken before stageUI runs, so that the removal below reaches the old battlefield's frame and
    // not one just set up.
    const Handle<Node> oldBar = display.taskBarBg;
    hud_->stageUI(*map_);
    if (Node* bar = display.taskBar.get(); bar && chests_) chests_->follow(*map_, *bar);
    if (Node* frame = oldBar.get()) frame->remove();
    for (const Handle<ProgressTimer>& shade : {display.hundunCd, display.zhupaoCd, display.crashCd})
        if (ProgressTimer* timer = shade.get()) timer->setPercentage(0);
    controlBtnShow();
    judgeNewMonsterShow();
    // Comes last, when ship, menu and displays belong to the new stage. It undoes the freeze of
    // onStageEnd and lets update run again.
    freeze(false);
}

void TestStageScene::win() {
    if (ended_) return;
    // A missing star board counts as no stars, and a cleared battle without stars is a lost one.
    const int stars = stars_ ? stars_->count() : 0;
    if (stars <= 0) return lose();
    playSound("stage", stars < 3 ? "win" : "thoroughly");
    leave();
}

void TestStageScene::lose() {
    // Tested here as well as in leave, so that a second call does not fade the music or play the
    // sound again.
    if (ended_) return;
    musicFadeOut(*this, volume_);
    if (app_.user().newbie) app_.record().rescanNewbie();
    playSound("stage", "lose");
    leave();
}

void TestStageScene::leave() {
    // The exchange sets the flag and tells whether it was set before, so the battle is left once,
    // whichever path gets here first. start and freeze read the same flag and do not set a
    // finished battle running.
    if (std::exchange(ended_, true)) return;
    running_ = false;
    TestFlow::enter(app_, MyApp::factoryOf<TestScene>());
}

// Server replies

void TestStageScene::onRecv(const Message& message) {
    // Takes only the answers to diamond payments. Each refreshes the controls, whatever was paid
    // for; the answer to a revive then decides between a new battlefield and a lost battle.
    const auto result = message.as<msg::OperateResult>();
    if (!result || result->wMsgID != MsgID::USE_DIAMOND) return;
    isCanEmploy();
    if (result->dwParam != static_cast<int>(DiamondUse::revive)) return;
    if (result->succeeded()) {
        onRetry();
        // Asked again, because onRetry has replaced the ship and the battlefield since the call
        // above.
        isCanEmploy();
    } else {
        lose();
    }
}

}  // namespace ms
