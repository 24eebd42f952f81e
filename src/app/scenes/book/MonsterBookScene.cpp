/*
 * Shows one monster's page above a scrolling strip of icons for the chosen tab. Choosing a tab
 * rebuilds the icon list from the database, then the page, the strip and the selection in that
 * order; arrows and taps later change just the page and the selection. Monsters are numbered from
 * 1, while the list counts from 0. The strip's x is the one scroll position: drags and move
 * actions write it, and the frame update reads it to fade the icons and the two end buttons.
 */
#include "app/scenes/book/MonsterBookScene.h"

#include <cmath>

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Tab.h"
#include "app/core/MyApp.h"
#include "app/db/StageRows.h"
#include "app/rules/StageNavigation.h"
#include "app/scenes/book/MonsterPage.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kKinds = 3;
constexpr double kTabPitch = 180;
constexpr Vec2 kTabsAt{640 - kTabPitch, 560};
constexpr Vec2 kPageAt{640, 330};
constexpr double kStripStart = 130;
constexpr double kStripY = 68;
constexpr double kStripButtonY = 95;
constexpr double kIconSide = 100;
// An icon's reference x is the right edge of its touch zone, and its node sits half a zone to the
// left: 95 - 55 = 40 for the first.
constexpr double kIconZone = 110;
constexpr Rect kTouchBand{120, 5, 1080, 125};
constexpr double kTapSlack = 10;
// Scroll time depends on the number of icons, not on the distance: 20 icons take 0.8 s.
constexpr double kScrollSecondsPerIcon = 0.04;
constexpr double kFadeSeconds = 0.1;
constexpr double kDimDistance = 32;
// The window is 1200 - 225 = 975 wide. Seven reference points span 6 * 140 = 840 and fit; eight
// span 980 and do not.
constexpr int kButtonsFrom = 8;
constexpr int kDraggableFrom = 4;
constexpr int kScrollTurn = 7;

}  // namespace

MonsterBookScene::MonsterBookScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    addTop(*this);
    addBackButton(*this, [this] { app_.back(); });
    add<Board>(PanelStyle::night, 1180, 600).anchored(anchor::center).at(640, 330).atZ(-1);
    add<Sprite>("data/MonsterBook/title.png").anchored(anchor::center).at(180, 630).named("title");
    auto& tabs = add<Tab>([this](int selected, int) { changeTab(selected); }, Axis::horizontal, kTabPitch - 150);
    for (int kind = 1; kind <= kKinds; ++kind) {
        const std::string picture = fmt::format("data/MonsterBook/type{}", kind);
        tabs.addItem({.off = picture + ".png", .on = picture + "_on.png"});
    }
    tabs.anchored(anchor::left).at(kTabsAt - Vec2{75, 0}).named("tabs");
    tabs_ = tabs;
    pageHolder_ = add<Node>();
    strip_ = add<Node>().at(kStripStart, kStripY).named("strip");
    left_ = add<Button>("data/common/al1.png").named("left").at(75, kPageAt.y);
    right_ = add<Button>("data/common/ar1.png").named("right").at(1205, kPageAt.y);
    // The order is read back after showOrder, which may have clamped it. The strip scrolls on
    // reaching the turn: stepping right from 6 to 7 runs it to the end, stepping left from 8 to 7
    // runs it to the start. The tap handlers take copies, since this local lambda ends with the
    // constructor.
    const auto step = [this](int by) {
        playSound("bag", "forgetab");
        showOrder(order_ + by);
        selectIcon(order_);
        playSound("enlist", "select");
        if (by < 0 && order_ <= kScrollTurn) scrollToStart();
        if (by > 0 && order_ >= kScrollTurn) scrollToEnd();
    };
    left_->onTap([step] { step(-1); });
    right_->onTap([step] { step(1); });
    // Each button stands on the side towards which the strip moves: the left one runs it left to
    // its end, the right one runs it right to its start.
    toEnd_ = add<Button>("data/common/al1.png").named("stripEnd").at(41, kStripButtonY).scaled(0.6);
    toStart_ = add<Button>("data/common/ar1.png").named("stripStart").at(kWindowRight + 35, kStripButtonY).scaled(0.6);
    toEnd_->onTap([this] {
        playSound("enlist", "browse");
        scrollToEnd();
    });
    toStart_->onTap([this] {
        playSound("enlist", "browse");
        scrollToStart();
    });
    listen({.began = [this](const Touch& touch) { return stripBegan(touch); },
            .moved = [this](const Touch& touch) { stripMoved(touch); },
            .ended = [this](const Touch& touch) { stripEnded(touch); }});
    updating_ = onUpdate([this](double dt) { update(dt); });
}

void MonsterBookScene::onEnter() {
    GameScene::onEnter();
    // The icon list is empty until the tab's callback reaches changeTab; up to then the frame
    // update returns early.
    tabs_->selectItem(1);
}

void MonsterBookScene::onExit() {
    stop(updating_);
    GameScene::onExit();
}

// The icons point into the database's own table, so its entries must stay in place while the book
// is open. Entries of equal order keep their table sequence.
void MonsterBookScene::changeTab(int style) {
    style_ = style;
    icons_.clear();
    for (const db::Introduction& entry : app_.db().introduceNew) {
        if (entry.style == style) icons_.push_back({&entry, {}, {}});
    }
    std::ranges::stable_sort(icons_, {}, [](const Icon& icon) { return icon.entry->order; });
    if (std::ssize(icons_) <= kButtonsFrom) {
        toEnd_->setVisible(false);
        toStart_->setVisible(false);
    }
    showOrder(1);
    // The strip must be built before an icon is selected, because selectIcon uses the handles that
    // buildStrip fills.
    buildStrip();
    selectIcon(1);
}

void MonsterBookScene::showOrder(int order) {
    // The inner max keeps the upper bound from falling below 1, which std::clamp does not allow.
    // With 12 monsters a request for 13 gives 12; an empty tab gives 1 and no page.
    order_ = std::clamp(order, 1, std::max(1, static_cast<int>(icons_.size())));
    pageHolder_->removeChildren();
    if (!icons_.empty()) pageHolder_->add<MonsterPage>(app_, *icons_.at(order_ - 1).entry).at(kPageAt).named("page");
    refreshArrows();
}

void MonsterBookScene::refreshArrows() {
    left_->setVisible(order_ > 1);
    right_->setVisible(order_ < std::ssize(icons_));
}

void MonsterBookScene::buildStrip() {
    // A scroll still running would carry the new strip away from its start.
    strip_->stopActions();
    strip_->removeChildren();
    // At this x the first reference point is at 130 + 95 = 225, exactly the window's left edge.
    strip_->setX(kStripStart);
    for (int order = 1; order <= std::ssize(icons_); ++order) {
        Icon& icon = icons_.at(order - 1);
        auto& node = strip_->add<Node>().at(referenceX(order) - kIconZone / 2, 0).named("monster");
        node.add<Sprite>("data/common/hero_icon.png").anchored(anchor::center).fitted(kIconSide, kIconSide);
        icon.selected = node.add<Sprite>("data/common/hero_icon_select.png")
                            .anchored(anchor::center)
                            .fitted(kIconSide + 14, kIconSide + 14);
        icon.selected->setVisible(false);
        // The gate is the one MonsterPage applies, so a locked icon goes with an empty page. An
        // entry without a picture also gets the unknown sign.
        if (PublicMethod::passesStageGate(app_.user(), icon.entry->taskindex) && !icon.entry->viewpic.empty()) {
            node.add<Sprite>("data/icon/monstericon/" + icon.entry->viewpic).anchored(anchor::center).fitted(84, 84);
        } else {
            node.add<Sprite>("data/MonsterBook/unknown.png").anchored(anchor::center).named("unknown");
        }
        icon.node = node;
    }
}

void MonsterBookScene::selectIcon(int order) {
    for (int i = 1; i <= std::ssize(icons_); ++i) icons_.at(i - 1).selected->setVisible(i == order);
}

// With 12 icons the references run from 95 to 1635, so x stays between 1200 - 1635 = -435 and 225
// - 95 = 130. Shorter lists than kDraggableFrom keep their present position.
double MonsterBookScene::clampStrip(double x) const {
    const int count = static_cast<int>(icons_.size());
    if (count < kDraggableFrom) return strip_->x();
    // The start bound first: with few icons no position meets both.
    if (referenceX(1) + x > kWindowLeft) return kWindowLeft - referenceX(1);
    if (referenceX(count) + x < kWindowRight) return kWindowRight - referenceX(count);
    return x;
}

void MonsterBookScene::scrollToStart() {
    if (!icons_.empty()) scrollStripTo(kWindowLeft - referenceX(1));
}

void MonsterBookScene::scrollToEnd() {
    if (!icons_.empty()) scrollStripTo(kWindowRight - referenceX(static_cast<int>(icons_.size())));
}

void MonsterBookScene::scrollStripTo(double x) {
    strip_->stopActions();
    strip_->run(act::moveTo(kScrollSecondsPerIcon * static_cast<double>(icons_.size()), {x, kStripY}));
}

bool MonsterBookScene::stripBegan(const Touch& touch) {
    if (!kTouchBand.contains(touch.location)) return false;
    const double inStrip = touch.location.x - strip_->x();
    // The first zone covers strip x from -15 to 95, both ends excluded. A pitch of 140 leaves 30
    // between zones, and a touch there starts neither a tap nor a drag.
    for (int order = 1; order <= std::ssize(icons_); ++order) {
        const double gap = referenceX(order) - inStrip;
        if (gap > 0 && gap < kIconZone) {
            touchedOrder_ = order;
            stripAtTouch_ = strip_->x();
            return true;
        }
    }
    return false;
}

void MonsterBookScene::stripMoved(const Touch& touch) {
    strip_->stopActions();
    // Measuring from the touch's start, not from the last move, lets the strip follow the finger
    // again after it has been held at a bound.
    strip_->setX(clampStrip(stripAtTouch_ + touch.location.x - touch.start.x));
}

void MonsterBookScene::stripEnded(const Touch&) {
    // The strip's own travel decides: up to 10 counts as a tap on the icon found at the start of
    // the touch.
    if (std::abs(strip_->x() - stripAtTouch_) > kTapSlack) return;
    playSound("enlist", "select");
    showOrder(touchedOrder_);
    selectIcon(order_);
}

void MonsterBookScene::update(double) {
    if (std::ssize(icons_) < kButtonsFrom) {
        toEnd_->setVisible(false);
        toStart_->setVisible(false);
        return;
    }
    const double s = strip_->x();
    // This runs every frame, so it must not restart a fade under way. A button wanted again during
    // its fade-out first finishes it and hides, then fades in on a later frame.
    const auto fade = [](Button& button, bool shown) {
        if (button.visible() == shown && !button.hasActions()) return;
        if (shown && button.visible()) return;
        if (shown) {
            button.setVisible(true);
            button.setOpacity(0);
            button.run(act::fadeIn(kFadeSeconds));
        } else if (!button.hasActions()) {
            button.run(act::sequence(act::fadeOut(kFadeSeconds), act::hide()));
        }
    };
    fade(*toStart_, referenceX(1) + s < kWindowLeft);
    fade(*toEnd_, referenceX(static_cast<int>(icons_.size())) + s > kWindowRight);
    for (const Icon& icon : icons_) {
        // Adding half a zone turns the node's place back into its reference point. At p = 209, d
        // is 16 and the icon is half opaque; more than 32 outside the window it is hidden.
        const double p = s + icon.node->x() + kIconZone / 2;
        const double d = p < kWindowLeft ? kWindowLeft - p : (p > kWindowRight ? p - kWindowRight : 0);
        const double share = 1 - d / kDimDistance;
        icon.node->setVisible(share >= 0);
        icon.node->setOpacity(std::max(0.0, share) * 255);
    }
}

}  // namespace ms
