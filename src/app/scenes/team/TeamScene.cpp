#include "app/scenes/team/TeamScene.h"

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/TextRows.h"
#include "app/net/messages/System.h"
#include "app/rules/TutorialProgress.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/HeroBag.h"
#include "app/scenes/shared/Top.h"
#include "app/scenes/team/TeamSelect.h"
#include "app/user/User.h"

namespace ms {
namespace {

constexpr int kBeacon = 9;
constexpr Vec2 kRosterAt{355, 350};
constexpr Vec2 kPanelAt{990, 330};
constexpr Vec2 kSaveAt{590, 70};
constexpr int kDragStep = 2;

}  // namespace

TeamScene::TeamScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    sendBeacon(*this, kBeacon);
    roster_ = slides(add<HeroBag>(app, HeroBag::Mode::team).at(kRosterAt), Slide::left);
    panel_ = slides(add<TeamSelect>(app, false).at(kPanelAt), Slide::right);
    panel_->setLeftNode(*roster_);
    // A drag step moves on once a general has reached a seat.
    panel_->onSeated = [this] {
        isComper_ = true;
        if (app_.user().newbie) newbieShow();
    };
    slides(addBackButton(
               *this, [this] { back(true); }, BackSound::silent),
           Slide::none);
    auto& save = add<Button>("data/team/save.png", "data/team/save_down.png").named("save").at(kSaveAt);
    save.onTap([this] {
        playSound("team", "ok");
        back(true);
    });
    slides(save, Slide::none);
    addTop(*this);
    newbieShow();
}

// A tap step moves on at the touch in its hole; a drag step waits for the drop.
void TeamScene::newbieShow() {
    const db::NewbieStep* step = PublicMethod::dueNewbieStep(app_.user(), app_.db());
    const bool dragStep = step && step->operation_type == kDragStep;
    app_.addNewbie(*this, {.onTouch = [this, dragStep](TouchPhase, const Touch&) {
        if (dragStep) isComper_ = false;
        if (isComper_) newbieShow();
    }});
}

void TeamScene::onRecv(const Message& message) {
    // Any answer to a seat opening shows the locks again, as the record now has them.
    const auto result = message.as<msg::OperateResult>();
    if (result && result->wMsgID == MsgID::REQ_POS_INFO) panel_->generalShow();
}

// Saving is always sent, changed or not; the screen closes on the answer, whatever it says.
void TeamScene::back(bool save) {
    if (!save) return app_.back();
    panel_->save([this](bool) { app_.back(); });
}

}  // namespace ms
