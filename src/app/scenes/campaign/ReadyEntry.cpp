// What the briefing does from a press of play or sweep to the battle's loader or the sweep's result, and the paid
// reset of an elite stage's attempts.

#include <cmath>

#include <fmt/format.h>

#include "app/common/Dialog.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/PlayerRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/Campaign.h"
#include "app/net/messages/System.h"
#include "app/rules/Drops.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/Loadouts.h"
#include "app/rules/TeamPower.h"
#include "app/scenes/campaign/PropsPanel.h"
#include "app/scenes/campaign/ReadyScene.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/campaign/StageEntry.h"
#include "app/scenes/results/Results.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kSweepChosenBeacon = 20;
// Serves both as the number of the sweep button in the dialog and as the tag that its tap reports,
// so the sweep must stay first in the list of buttons.
constexpr int kSweepButton = 1;
constexpr double kSweepHintRise = 55;

/// The second choice of both dialogs is the fight, on the briefing's own play picture.
DialogButton fightButton(std::string name) {
    return {.normal = "data/ready/play.png", .name = std::move(name)};
}

}  // namespace

void ReadyScene::play() {
    costEnergy(Entry::battle);
}

bool ReadyScene::passesChecks() {
    const User& user = app_.user();
    // A seat that holds 0 is empty.
    if (user.teams[Seat::mainGeneral] == 0) {
        // Only its OK button leads to the lineup; closing it stays here.
        app_.showDialog({.text = "主将台上必须有一名武将", .listener = [this](int tag) {
                             if (tag == Dialog::kOk) app_.enterScene("TeamScene");
                         }});
        return false;
    }
    // The limit binds an elite stage that has both a number and a record: with number 3, a
    // sweepCounts of 2 passes and 3 is refused. If either is missing, the entry passes.
    const StageRecord* entryRecord = record();
    if (difficulty_ == Difficulty::elite && stage_->number && entryRecord &&
        *stage_->number <= entryRecord->sweepCounts) {
        app_.alert("挑战次数不足");
        return false;
    }
    return true;
}

// Both play and the choices of the sweep dialog come through here: first the checks, then the
// strength warning for a battle, then the bag, then sendEntry. No cost is taken at this point;
// requestEntry hands stage_->consume on later.
void ReadyScene::costEnergy(Entry entry) {
    if (!passesChecks()) return;
    const bool battle = entry == Entry::battle;
    // Rounded up before the comparison: against a fightingCap of 1200, a power of 1199.2 counts as
    // 1200 and brings no warning.
    const double power =
        std::ceil(PublicMethod::combatPower(app_.db(), PublicMethod::makeLoadout(app_.user(), app_.user().teams)));
    if (battle && power < stage_->fightingCap) {
        app_.showDialog({.text = "开始当前关卡有失败的风险,\n建议先强化实力",
                         .buttons = {{.normal = "data/ready/strengthen.png",
                                      .pressed = "data/ready/strengthen_down.png",
                                      .name = "strengthen"},
                                     fightButton("fight")},
                         .listener = [this](int tag) {
                             // The first button, the advice to strengthen, reports kOk, and the
                             // fight comes back as kCancel. Any other tag leaves the player on the
                             // briefing.
                             if (tag == Dialog::kOk) {
                                 app_.record().noteDefeat();
                                 app_.enterScene("MainScene");
                             } else if (tag == Dialog::kCancel) {
                                 // The bag is asked here because the return after this dialog
                                 // skips the check further down. The fight goes on to sendEntry,
                                 // since costEnergy would raise the same warning again.
                                 if (app_.hasBagRoom()) sendEntry(Entry::battle);
                             }
                         }});
        return;
    }
    if (!app_.hasBagRoom()) return;
    sendEntry(entry);
}

void ReadyScene::sendEntry(Entry entry) {
    if (entry == Entry::battle && PublicMethod::judgeIsOpenFunction(app_.user(), app_.db(), Feature::combatProps)) {
        // The panel's start leads to requestEntry; sendEntry would open the panel once more.
        app_.showModule(std::make_unique<PropsPanel>(app_, [this] { requestEntry(Entry::battle); }),
                        PropsPanel::kLayer);
        return;
    }
    requestEntry(entry);
}

void ReadyScene::requestEntry(Entry entry) {
    // The entry is captured by value, so that onCostOk can still tell a battle from a sweep when
    // it runs.
    requestStage(*this, {StageEntry::campaign, stageId_, stage_->consume}, [this, entry] { onCostOk(entry); });
}

// Every press rolls the chests afresh, whatever the dialog then says; a stage without drops keeps the last roll.
void ReadyScene::pressSweep(Entry sweep) {
    playSound("ready", "swept");
    // The dialog goes up before the roll, which works because chests_ is read in onCostOk, after
    // the player has chosen.
    showSweepDialog(sweep);
    auto roll = PublicMethod::getChestsGood(app_.db(), *stage_, app_.random());
    if (!roll.empty()) chests_ = std::move(roll);
}

void ReadyScene::showSweepDialog(Entry sweep) {
    // Checked before the question is asked; costEnergy repeats the checks once the player has
    // chosen.
    if (!passesChecks()) return;
    playSound("ready", "sweptbox");
    // A missing record counts as fewer than three stars, so the sweep stays locked.
    const bool threeStars = record() && record()->starNum() == 3;
    Dialog& dialog = app_.showDialog(
        {.text = "扫荡可获得三星通关奖励\n但无法获得怪物掉落",
         .buttons = {{.normal = "data/ready/sweep.png", .pressed = "data/ready/sweep_down.png", .name = "sweepIt"},
                     fightButton("fightIt")},
         .listener = [this, sweep](int tag) {
             // Any other way out of the dialog must neither send the beacon nor start an entry.
             if (tag != Dialog::kOk && tag != Dialog::kCancel) return;
             playSound("ready", "sweptBtn");
             sendBeacon(*this, kSweepChosenBeacon);
             costEnergy(tag == kSweepButton ? sweep : Entry::battle);
         }});
    // Below three stars the sweep button is locked from here on, while the fight stays available.
    if (threeStars) return;
    Button& sweepIt = dialog.button(kSweepButton);
    sweepIt.setEnabled(false);
    sweepIt.setGrey(true);
    // Above the button, inside the frame's rim, where the grey of the button does not reach it.
    const Rect button = sweepIt.boundsInScene();
    // In scene coordinates: a button at y 100 and 60 high puts the hint at 215. scene2node then
    // turns the point into the dialog's own coordinates.
    const Vec2 above{button.x + button.width / 2, button.y + button.height + kSweepHintRise};
    dialog.add<Label>("三星通关后开放", style::caption.sized(22).colored(style::red))
        .anchored(anchor::center)
        .at(dialog.scene2node(above))
        .named("sweepLocked");
}

// The record has taken the stage as the current one (the application's handlers).
void ReadyScene::onCostOk(Entry entry) {
    if (entry == Entry::battle) {
        playSound("ready", "gasOk");
        // Set before startBattle, because onTransitionEnd reads it to return kStartDelay instead
        // of 0.
        starting_ = true;
        return startBattle(*this, BattleKind::stage);
    }
    // The attempts are brought up to date before the result is shown; the repeat button follows in
    // the callback given to showSweep.
    refreshAttempts();
    showSweep(app_, *stage_, entry == Entry::repeatedSweep, chests_, [this] { refreshEntries(); });
}

void ReadyScene::offerReset() {
    const db::Globle& globle = *app_.db().globle;
    const int bought = record() ? record()->buyCounts : 0;
    // With a resetNum of 3 and one reset bought, two are left and the second entry of resetCost is
    // the price. With all three bought none is left, yet the dialog still opens, with a price from
    // nearestNth.
    const int left = std::max(0, globle.resetNum - bought);
    const int price =
        bought < globle.resetNum ? nth(globle.resetCost, bought + 1) : nearestNth(globle.resetCost, bought);
    auto content = std::make_unique<Node>();
    Row& question = content->add<Row>(4).anchored(anchor::center).at(0, 24);
    question.append<Label>("是否花费", style::body.sized(26));
    question.add<Sprite>(PriceTag::kDiamond).fitted(32, 32);
    question.append<Label>(fmt::format("{}重置挑战次数？", price), style::body.sized(26));
    content->add<Label>(fmt::format("(今日还可以购买{}次)", left), style::body.sized(22).colored(style::gold))
        .anchored(anchor::center)
        .at(0, -26);
    app_.showDialog({.content = std::move(content),
                     .buttons = {{.normal = "data/popUpBox/buy.png", .name = "buyReset"}},
                     .listener = [this, bought, price](int tag) {
                         playSound("ready", "gasOk");
                         if (tag != Dialog::kOk) return;
                         playSound("ready", "option");
                         // The limit is tested before the price, so a player with no resets left
                         // gets the VIP offer even when short of diamonds. Both bought and price
                         // date from the opening of the dialog.
                         if (bought >= app_.db().globle->resetNum) {
                             app_.showDialog({.text = "今日购买次数已用尽,\n升级VIP等级增加每日购买次数",
                                              .buttons = {{.normal = "data/popUpBox/pay.png"}},
                                              .listener = [this](int answer) {
                                                  if (answer == Dialog::kOk) app_.enterScene("ChargeMoneyScene");
                                              }});
                             return;
                         }
                         if (app_.user().diamond < price) return app_.showDiamondShortage();
                         buyReset();
                     }});
}

void ReadyScene::buyReset() {
    const int stageId = stageId_;
    // The record books the reset itself (the application's handlers).
    app_.send(msg::BuyEliteChapterCount{stageId}).onSuccess(*this, [this] { refreshEntries(); });
}

}  // namespace ms
