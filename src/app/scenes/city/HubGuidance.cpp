// How the city leads the player: the tutorial's steps and side lessons, the naming, and the hint after a defeat.

#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/net/messages/Profile.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Hints.h"
#include "app/rules/TutorialProgress.h"
#include "app/scenes/city/DefeatHint.h"
#include "app/scenes/city/HubIcons.h"
#include "app/scenes/city/MainScene.h"
#include "app/scenes/city/RenameDialog.h"
#include "app/scenes/shared/Newbie.h"
#include "app/scenes/shared/Tutorial.h"

namespace ms {
namespace {

// Values of `User::newbie` at which the naming is due and at which it has been passed.
constexpr int kRenameStep = 9;
constexpr int kNamedStep = 10;
constexpr ModalOptions kRenameLayer{.z = 190};
constexpr ModalOptions kDefeatLayer{.alpha = 190, .z = 895, .position = {500, screen::cy}};

/// Whether the step after the one that is due is on the city too.
bool nextStepIsHere(const MyApp& app) {
    const db::NewbieStep* step = PublicMethod::dueNewbieStep(app.user(), app.db());
    // Null when no step is due, which counts as the next step not being here.
    const db::NewbieStep* next = step ? PublicMethod::findNewbieStep(app.db(), step->next) : nullptr;
    return next && PublicMethod::isStepOf(*next, MainScene::kName);
}

}  // namespace

void MainScene::showGuidance() {
    showChangeName();
    // At step 10 the guide is held back from every call that does not force it, and this is the
    // call that does.
    newbieShow(app_.user().newbie == kNamedStep);
    showSideLessons();
}

// Only asks the server; the dialog itself is opened by `modifyName`, which needs the `isFirst`
// value.
void MainScene::showChangeName() {
    if (app_.user().newbie != kRenameStep) return;
    playSound("common", "back");
    app_.send(msg::ReqIsFirstModifyname{}, waitForAck(10s));
}

void MainScene::modifyName(int isFirst) {
    app_.showModule(std::make_unique<RenameDialog>(*this, isFirst), kRenameLayer);
}

void MainScene::newbieShow(bool force) {
    const User& user = app_.user();
    if (user.isDefeat) return;
    const db::NewbieStep* step = PublicMethod::dueNewbieStep(user, app_.db());
    // This comes before the checks below, so a bubble is taken away even when no new guide
    // follows.
    if (step && step->type == db::NewbieStyle::hubBubble) app_.removeNewbie(*this);
    if (!Newbie::IsAddNewbie(user, app_.db()) || (user.newbie == kNamedStep && !force)) return;
    showCityHome();
    // When the next step is on the city too, the guide is added without a touch handler of its
    // own.
    if (nextStepIsHere(app_)) {
        app_.addNewbie(*this);
        return;
    }
    // The step is done by the release of a touch that began in the hole, and so reached the city.
    app_.addNewbie(*this,
                   {.onTouch = [this, passed = std::optional<int>{}](TouchPhase phase, const Touch& touch) mutable {
                       // `passed` lives in the handler between calls. If a second finger comes
                       // down, its id replaces the first, and the first one's release is then
                       // ignored, as is one whose beginning was not seen.
                       if (phase == TouchPhase::began) passed = touch.id;
                       if (phase != TouchPhase::ended || passed != touch.id) return;
                       passed.reset();
                       app_.removeNewbie(*this);
                       // Unforced, so that step 10 does not come up from here.
                       newbieShow(false);
                   }});
}

void MainScene::showSideLessons() {
    // `needsLesson` is tested here as well, so that the city is not moved to its home position for
    // a lesson already done.
    if (PublicMethod::isUpgradeStar(app_.user(), app_.db()) > 0 && needsLesson(app_, SideLesson::starUp)) {
        showCityHome();
        showLesson(*this, SideLesson::starUp);
    }
    if (PublicMethod::judgeEquipStar(app_.user(), app_.db()) > 0) showLesson(*this, SideLesson::equipAdvance);
}

// Uses the same condition as the offer in `showSideLessons`, so the lesson is not marked as done
// while there is nothing to upgrade.
void MainScene::markStarUpLesson() {
    if (PublicMethod::isUpgradeStar(app_.user(), app_.db()) > 0) finishLesson(app_, SideLesson::starUp);
}

void MainScene::defeatHit() {
    // The record is asked before `isUseful`, so the defeat is taken from it even when no hint can
    // be shown.
    if (!app_.record().takeDefeat()) return;
    if (DefeatHint::isUseful(app_)) DefeatHint::show(app_, kDefeatLayer);
}

}  // namespace ms
