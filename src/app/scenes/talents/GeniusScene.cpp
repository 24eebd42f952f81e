/*
 * Runs the talent screen: a profile panel, the talent trees, the detail of the selected talent,
 * and the points left with their reset. Selecting in the trees fills the detail, whose callback
 * leads to learn(). Learning and resetting are only requested here; the screen changes when the
 * server's result arrives in onAcknowledged(), which then refreshes the trees and points from the
 * user's record. learning_ carries the talent's id from the request to its answer.
 */
#include "app/scenes/talents/GeniusScene.h"

#include <algorithm>

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/Helper.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/SkillRows.h"
#include "app/net/messages/Profile.h"
#include "app/net/messages/System.h"
#include "app/net/messages/Talents.h"
#include "app/rules/TalentLearning.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/profile/ProfilePanel.h"
#include "app/scenes/profile/ProfileRename.h"
#include "app/scenes/talents/TalentDetail.h"
#include "app/scenes/talents/TalentTrees.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr ModalOptions kShortageLayer{.alpha = 128};
constexpr int kBeacon = 23;
constexpr Vec2 kProfileAt{20, 460};
constexpr Vec2 kDetailAt{580, 455};
constexpr Vec2 kPointsAt{600, 422};
constexpr Vec2 kResetAt{880, 422};
const ModalOptions kRenameLayer{.z = 190};

}  // namespace

GeniusScene::GeniusScene(MyApp& app) : GameScene(app, kName) {
    sendBeacon(*this, kBeacon);
    Helper::createBlearBg(*this);
    addBackButton(*this, [this] { app_.enterScene("MainScene"); });
    profile_ = slides(add<ProfilePanel>(app).at(kProfileAt), Slide::left);

    auto& points = slides(add<Row>(10).anchored(anchor::left).at(kPointsAt), Slide::none);
    points.append<Label>("剩余天赋:", style::caption.sized(26));
    points_ = points.append<DigitStrip>(Digits::gold).scaled(0.7);
    reset_ =
        add<Button>("data/genius/reset.png", "data/genius/reset_down.png").named("reset").at(kResetAt).onTap([this] {
            askReset();
        });

    // Made before the trees, whose selection callback uses detail_.
    detail_ = add<TalentDetail>(app, [this](const db::TalentRow& row) { learn(row); }).at(kDetailAt);
    trees_ = slides(add<TalentTrees>(app, [this](const db::TalentRow* row) { detail_->show(row); }), Slide::down);
    trees_->open(db::TalentTree::guard);
    refreshPoints();
}

void GeniusScene::onEnter() {
    GameScene::onEnter();
    newbieShow();
}

void GeniusScene::newbieShow() {
    // The touch callback calls this method again, so the guide is asked for anew as the player
    // touches it.
    app_.addNewbie(*this, {.onTouch = [this](TouchPhase, const Touch&) { newbieShow(); }});
}

void GeniusScene::onRecv(const Message& message) {
    if (const auto result = message.as<msg::OperateResult>()) return onAcknowledged(*result);
    if (const auto naming = message.as<msg::IsFirstModifynameInfo>()) {
        app_.showModule(std::make_unique<ProfileRename>(app_, naming->isFirst), kRenameLayer);
    }
}

// Handles the answer to a request by its message id. The steps for one id run first, then the
// shared updates.
void GeniusScene::onAcknowledged(const msg::OperateResult& result) {
    const bool ok = result.byType == msg::OperateResult::kSuccess;
    switch (result.wMsgID) {
        case MsgID::ADD_TALENT:
            if (ok) addTalent();
            break;
        case MsgID::RESET_TALENT:
            if (ok) resetTalent();
            break;
        case MsgID::REQ_MODIFYNAME:
            if (ok) {
                profile_->refresh();
                app_.alert("修改成功！");
            }
            break;
        case MsgID::SAVE_PLAYER_HEAD_PIC: profile_->headSaved(); break;
        default: break;
    }
    // A success may have changed the player's strength, so it is saved again. The answer to that
    // save is left out, or each save would set off another; a saved portrait has its own update
    // above.
    if (ok && result.wMsgID != MsgID::SAVE_POWER_DEFENSE && result.wMsgID != MsgID::SAVE_PLAYER_HEAD_PIC) {
        app_.savePowerDefense();
        profile_->refresh();
    }
    // Runs for failed results too, so that the trees and the points match the record whatever the
    // answer was.
    trees_->refresh(false);
    refreshPoints();
}

// Checks the points, the player's level and the prerequisite in that order, and sends nothing if
// one fails. Having no points ends it silently, while the other two tell the player why.
void GeniusScene::learn(const db::TalentRow& row) {
    const User& user = app_.user();
    if (user.currTalent <= 0) return;
    if (user.lv < row.playerLv) return void(app_.alert("大人，等级不足"));
    if (!PublicMethod::prerequisiteMet(user.talent, row)) {
        const db::TalentRow* before = PublicMethod::prerequisiteOf(app_.db(), row);
        // The alert names the talent that lacks points; if its row cannot be found, the name is
        // left blank. The cast to void drops the alert's result so that the line can return.
        return void(app_.alert("大人," + (before ? before->name : std::string{}) + "点数不足"));
    }
    // Stored before sending, because addTalent() takes the id from here and not from the result.
    learning_ = row.id;
    app_.send(msg::AddTalent{row.id}, waitForAck(10s));
}

// The record has taken the talent and the point that it cost (the application's handlers).
void GeniusScene::addTalent() {
    trees_->playLearnt(learning_);
    detail_->show(trees_->selected());
}

// Asks before a reset, stating the price and the points that come back. Without any learnt talent
// there is only an alert.
void GeniusScene::askReset() {
    const User& user = app_.user();
    if (user.talent.empty()) return void(app_.alert("大人，没有重置的天赋点数"));
    const int spent = PublicMethod::spentTalentPoints(user);
    const int price = PublicMethod::talentResetPrice(user);
    auto content = std::make_unique<Node>();
    auto& ask = content->add<Row>(6).anchored(anchor::center).at(0, 25);
    ask.append<Label>("花费" + std::to_string(price), style::body.sized(28));
    ask.append<Sprite>("data/top/diamond.png").scaled(0.5);
    ask.append<Label>("重置天赋点？", style::body.sized(28));
    content->add<Label>("你将获得" + std::to_string(spent) + "个未使用的天赋点", style::hint.sized(22))
        .anchored(anchor::center)
        .at(0, -25);
    app_.showDialog(
        {.content = std::move(content), .buttons = DialogButton::okCancel(), .listener = [this, price](int tag) {
             if (tag != Dialog::kOk) return;
             // The balance is read when the player confirms, not when the dialog opens, while the
             // price is the one that was shown. If diamonds are short, the shortage dialog takes
             // the place of the request.
             if (app_.user().diamond < price) return app_.showDiamondShortage({}, kShortageLayer);
             app_.send(msg::ResetTalent{}, waitForAck(10s));
         }});
}

void GeniusScene::resetTalent() {
    // The selection goes first, so that the refresh does not draw a talent as selected after the
    // reset.
    trees_->clearSelection();
    trees_->refresh(true);
}

void GeniusScene::refreshPoints() {
    const User& user = app_.user();
    points_->show(user.currTalent);
    // The reset button is visible only while there are spent points to give back, so it appears
    // after the first talent and goes after a reset.
    const bool spent = PublicMethod::spentTalentPoints(user) > 0;
    reset_->setVisible(spent);
}

}  // namespace ms
