/*
 * Shows one series' cost, remaining attempts and difficulty buttons, and starts a battle from the
 * button pressed. The constructor looks the series up by its code and stops early when it is
 * unknown or not open, leaving only the backdrop, back button and top. The other methods are
 * reached only past those checks and so use series_ without testing it. A press runs through press
 * and enter to a stage request, whose callback starts the battle. The count of attempts is kept in
 * the user's openActivity under the series' id, and is read afresh from there each time.
 */
#include "app/scenes/activity/ActivitySelectScene.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Dialog.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/ShopRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/Campaign.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/Vip.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/campaign/StageEntry.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Vec2 kCostAt{640, 490};
constexpr Vec2 kAttemptsAt{640, 450};
constexpr Vec2 kResetAt{820, 450};
constexpr double kFirstButtonY = 360;
constexpr double kButtonPitch = 110;
/// A locked difficulty's caption stands this far under its button.
constexpr double kCaptionGap = 2;

// A stage without a passId has no condition and passes.
bool passes(const User& user, std::optional<int> passId) {
    return !passId || PublicMethod::clearance(user, *passId);
}

}  // namespace

ActivitySelectScene::ActivitySelectScene(MyApp& app, std::string seriesCode)
    : GameScene(app, kName), seriesCode_(std::move(seriesCode)) {
    Helper::createBlearBg(*this);
    add<ColorLayer>(Color::black(178)).sized(screen::width, screen::height).atZ(-1);
    addBackButton(
        *this, [this] { app_.back(); }, BackSound::silent);
    addTop(*this);
    series_ = app.db().sumActivity.find(seriesCode_);
    if (!series_) return;
    if (!app.user().openActivity.contains(series_->id)) return;
    add<Label>(fmt::format("消耗体力 {}", series_->consume), style::caption.sized(26))
        .anchored(anchor::center)
        .at(kCostAt)
        .named("cost");
    // The label starts empty and must exist before showAttempts, which writes the number into it.
    attempts_ = add<Label>("", style::caption.sized(26).colored(style::gold)).anchored(anchor::center).at(kAttemptsAt);
    attempts_->named("attempts");
    showAttempts();
    const db::Vip privileges = PublicMethod::judgeVipCond(app.db(), app.user().vipLv);
    // A reset is offered only when no attempts are left and the VIP level's allowance exceeds the
    // user's own reset count: with an allowance of 2, a count of 1 brings the button and a count
    // of 2 does not. This is checked only while the scene is built.
    if (app.user().openActivity.at(series_->id) == 0 && privileges.dayDekaronReset > app.user().dayDekaronReset) {
        reset_ = add<Button>("data/common/addBtn.png").named("resetAttempts").at(kResetAt);
        reset_->onTap([this] { offerReset(); });
    }
    addDifficulties(*series_);
}

// Needs series_ and its entry in openActivity, since at() throws for an absent id.
void ActivitySelectScene::showAttempts() {
    attempts_->setText(std::to_string(app_.user().openActivity.at(series_->id)));
}

void ActivitySelectScene::addDifficulties(const db::ActivitySeries& series) {
    const User& user = app_.user();
    for (std::size_t i = 0; i < series.activeGroup.size(); ++i) {
        const auto& difficulty = series.activeGroup[i];
        // A difficulty without its stage ends the list.
        const db::ActivityStage* stage = app_.db().activity.find(difficulty.activity);
        if (!stage) break;
        // The buttons go downwards from the first: 360, 250, 140.
        const double y = kFirstButtonY - kButtonPitch * static_cast<double>(i);
        auto& button =
            add<Button>(ButtonStyle::primary, difficulty.label, Button::kLarge).named("difficulty").at(640, y);
        // A locked button is disabled and gets no tap handler. Its passId can be dereferenced
        // below because passes() fails only when there is one; if that stage is not found, the
        // caption is left without a name.
        if (!passes(user, stage->passId)) {
            button.setEnabled(false);
            button.setGrey(true);
            const db::Stage* gate = app_.db().taskInfo.findById(*stage->passId);
            add<Label>("通过" + (gate ? gate->name : std::string{}), style::overlay.sized(22).colored(style::red))
                .anchored(anchor::top)
                .at(640, y - Button::kLarge.height / 2 - kCaptionGap)
                .named("gate");
            continue;
        }
        // The handler outlives this loop, so it holds its own copies of the code and id.
        const std::string code = difficulty.activity;
        const int id = stage->id;
        button.onTap([this, code, id] { press(code, id); });
    }
}

// The attempts are checked first, so with none left nothing is recorded or requested. The choice
// is recorded before the bag check and therefore stays recorded even when a lack of room ends the
// press.
void ActivitySelectScene::press(const std::string& difficultyCode, int stageId) {
    if (app_.user().openActivity.at(series_->id) <= 0) {
        app_.alert("次数已用完");
        return;
    }
    app_.record().selectActivity(difficultyCode);
    if (!app_.hasBagRoom()) return;
    enter(stageId);
}

void ActivitySelectScene::enter(int stageId) {
    // The flag turns true in the request's callback, just before the battle starts, and is never
    // cleared, so presses after that do nothing. Until the callback runs, a press can still send a
    // request.
    if (starting_) return;
    requestStage(*this, {StageEntry::activity, stageId, series_->consume}, [this] {
        starting_ = true;
        startBattle(*this, BattleKind::activity);
    });
}

void ActivitySelectScene::offerReset() {
    const db::Vip privileges = PublicMethod::judgeVipCond(app_.db(), app_.user().vipLv);
    // The listener keeps this price, so the diamonds are checked against the amount that the
    // dialog showed.
    const int price = privileges.diamondDekaronReset;
    auto content = std::make_unique<Row>(4);
    content->append<Label>("花费", style::body.sized(26));
    content->add<Sprite>(PriceTag::kDiamond).fitted(32, 32);
    content->append<Label>(fmt::format("{}重置挑战关卡？", price), style::body.sized(26));
    content->layOut();
    content->setAnchor(anchor::center);
    app_.showDialog({.content = std::move(content),
                     .buttons = {{.normal = "data/popUpBox/buy.png", .name = "buyReset"}},
                     .listener = [this, price](int tag) {
                         if (tag != Dialog::kOk) return;
                         // With a price of 50 and 40 diamonds the shortage is shown and no request
                         // is sent; exactly 50 is enough.
                         if (app_.user().diamond < price) return app_.showDiamondShortage();
                         app_.send(msg::ActivDekaronCounts{series_->id}).onSuccess(*this, [this] {
                             // The user's data may have changed since the dialog opened, and
                             // showAttempts would throw if the series were no longer listed.
                             if (!app_.user().openActivity.contains(series_->id)) return;
                             showAttempts();
                             // The button goes after one successful reset. Only a newly built
                             // scene can offer another, after testing the allowance again.
                             if (reset_) reset_->remove();
                         });
                     }});
}

}  // namespace ms
