/*
 * Shows the tokens held against the cost of the next star, and sends the request to raise it. The
 * constructor builds the nodes and leaves their state to refresh(), which runs again after each
 * accepted request. The cost is worked out afresh from the general at every step, so the box
 * stores none of it. A general without a further cost hides the whole box.
 */
#include "app/scenes/generals/StarBox.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Generals.h"
#include "app/rules/Bag.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/Hints.h"
#include "app/scenes/generals/SummoningRoad.h"
#include "app/user/User.h"
#include "engine/scene/Action.h"

namespace ms {
namespace {

// The count grows leftwards from here as its numbers lengthen.
constexpr double kCountRight = StarBox::kSize.width / 2 + 60;
constexpr double kGlowPulse = 0.6;
constexpr int kGlowDim = 77;

}  // namespace

StarBox::StarBox(MyApp& app, int heroIndex, std::function<void()> onStarred)
    : NodeOf(PanelStyle::night, kSize.width, kSize.height),
      app_(app),
      heroIndex_(heroIndex),
      onStarred_(std::move(onStarred)) {
    named("starBox");
    // The general must exist when the box is built and at each refresh or tap, as the result of
    // findHero is used without a test.
    const Hero& hero = *app.user().findHero(heroIndex);
    const auto cost = PublicMethod::starCost(app.db(), hero);
    if (cost) {
        // The picture stays the one of the star on show when the screen was built.
        const db::Material& token = app.db().material.at(cost->code);
        add<Sprite>("data/icon/material/" + token.res + ".png").anchored(anchor::center).at(kSize.width / 2, 225);
    }
    add<Label>("将令", style::body).anchored(anchor::center).at(kSize.width / 2, 165);
    count_ = add<Label>("", style::caption.sized(32)).anchored(anchor::right).at(kCountRight, 130).named("tokens");
    glow_ = add<Sprite>("data/kit/glow.png").anchored(anchor::center).at(kSize.width / 2, 78).scaled(1.4);
    // The pulse is started once here; refresh() just shows or hides the glow.
    glow_->run(act::forever(act::sequence(act::fadeTo(kGlowPulse, kGlowDim), act::fadeTo(kGlowPulse, 255))));
    button_ =
        add<Button>("data/enlist/starUp.png", "data/enlist/starUp_down.png").named("starUp").at(kSize.width / 2, 78);
    button_->onTap([this] { starUp(); });
    add<Label>("可通过\"将魂召唤\"获得", style::hint.sized(16)).anchored(anchor::center).at(kSize.width / 2, 28);
    // Comes last, because it uses the count, the glow and the button made above.
    refresh();
}

void StarBox::refresh() {
    const Hero& hero = *app_.user().findHero(heroIndex_);
    const auto cost = PublicMethod::starCost(app_.db(), hero);
    setVisible(cost.has_value());
    button_->setEnabled(cost.has_value());
    // With no cost the box is already hidden and its button disabled, so the old count and glow
    // can stay as they are.
    if (!cost) return;
    const int held = PublicMethod::getMaterialNum(app_.user(), app_.db(), cost->code);
    // Held first, then needed: 12 tokens towards a cost of 30 read "12/30".
    count_->setText(fmt::format("{}/{}", held, cost->count));
    const bool ready = PublicMethod::judgeIs_Advanced(app_.user(), app_.db(), hero);
    glow_->setVisible(ready);
    RedDot::mark(*button_, ready);
}

// Reads the general, the cost and the tokens again at the tap, since they may have changed since
// the last refresh. Too few tokens end in the shortage notice, and no request goes out.
void StarBox::starUp() {
    const Hero& hero = *app_.user().findHero(heroIndex_);
    const auto cost = PublicMethod::starCost(app_.db(), hero);
    if (!cost) return;
    if (PublicMethod::getMaterialNum(app_.user(), app_.db(), cost->code) < cost->count) {
        return showTokenShortage(app_, cost->code);
    }
    app_.send(msg::HeroUpgradeStar{hero.index}, waitForAck(10s)).onSuccess(*this, [this] {
        // The box is brought up to the new star's cost before the owner hears of it, so the
        // callback finds it current.
        refresh();
        onStarred_();
    });
}

}  // namespace ms
