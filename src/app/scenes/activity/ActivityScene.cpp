/*
 * Lays the activity series out as cards, in order of id, on a strip that slides behind a clipping
 * window, and opens the difficulty scene when the card of an open series is tapped. Drags, arrow
 * taps and the building of the cards all end in moveStrip, which clamps the strip's x and then
 * refreshes the arrows. It therefore relies on count_ and both arrow handles being set. Whether a
 * series is open is read from the user's openActivity while its card is built, and that decides
 * whether the card listens for touches.
 */
#include "app/scenes/activity/ActivityScene.h"

#include <algorithm>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageRows.h"
#include "app/rules/StageNavigation.h"
#include "app/scenes/activity/ActivitySelectScene.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/Top.h"
#include "app/scenes/shared/Tutorial.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kBeacon = 12;
constexpr Rect kWindow{70, 80, 1130, 520};
constexpr double kFirstCardLeft = 112;
constexpr Size kCard{320, 470};
/// How far the strip stops short of its last card, while dragged and at rest.
constexpr double kDragEnd = 708;
// This is two card pitches (2 * 364), so at rest the last card stands where the third stands on an
// unscrolled strip, and up to three cards need no scrolling. The drag limit is 20 less, which lets
// a finger pull the strip 20 past its resting end until the release brings it back.
constexpr double kRestEnd = 728;
// Two cards per tap; moveStrip cuts the step short at either end.
constexpr double kArrowStep = 728;
// A release opens a card only strictly between these two x values. The window spans 70 to 1200, so
// the outermost parts of a card at its edge do not respond.
constexpr double kTapLeft = 105;
constexpr double kTapRight = 1163;
constexpr std::string_view kSkeletonEnd = ".xml";

bool passes(const User& user, std::optional<int> passId) {
    return !passId || PublicMethod::clearance(user, *passId);
}

}  // namespace

ActivityScene::ActivityScene(MyApp& app) : GameScene(app, kName) {
    sendBeacon(*this, kBeacon);
    Helper::createBlearBg(*this);
    auto& window = add<ClipNode>(kWindow.size()).at(kWindow.x, kWindow.y).named("series");
    strip_ = window.add<Node>();
    // A drag anywhere on the screen moves the strip.
    // A touch that never moved lifts from where the strip stands, so an arrow's step is not undone.
    listen({.began =
                [this](const Touch&) {
                    // The value outlives the touch that set it, so it has to be cleared before the
                    // next one.
                    dragFrom_.reset();
                    return true;
                },
            .moved =
                [this](const Touch& touch) {
                    if (!dragFrom_) {
                        // The first move only notes the strip's x. Later moves add the whole
                        // distance from the touch's start: noted at -364, a finger gone from 600
                        // to 500 puts the strip at -464.
                        dragFrom_ = strip_->x();
                        return;
                    }
                    moveStrip(*dragFrom_ + touch.location.x - touch.start.x, kDragEnd);
                },
            .ended =
                [this](const Touch& touch) {
                    moveStrip(dragFrom_.value_or(strip_->x()) + touch.location.x - touch.start.x, kRestEnd);
                },
            .watchesChildren = true});
    towardsLater_ = add<Button>("data/common/al1.png").named("later").at(40, kWindow.center().y);
    towardsEarlier_ = add<Button>("data/common/ar1.png").named("earlier").at(screen::width - 40, kWindow.center().y);
    static_cast<Button&>(*towardsLater_).onTap([this] { moveStrip(strip_->x() - kArrowStep, kRestEnd); });
    static_cast<Button&>(*towardsEarlier_).onTap([this] { moveStrip(strip_->x() + kArrowStep, kRestEnd); });
    addBackButton(*this, [this] { app_.enterScene("MainScene"); });
    addTop(*this);
    // Comes after the arrows are made, because buildCards ends in refreshArrows, which uses both
    // handles.
    buildCards();
    newbieShow();
}

void ActivityScene::newbieShow() {
    showNewbie(*this, Advance::atRelease);
}

void ActivityScene::buildCards() {
    strip_->removeChildren();
    // Pointers are sorted, so the database's own rows are neither copied nor reordered.
    std::vector<const db::ActivitySeries*> series;
    for (const db::ActivitySeries& row : app_.db().sumActivity) series.push_back(&row);
    std::ranges::sort(series, {}, &db::ActivitySeries::id);
    count_ = static_cast<int>(series.size());
    for (int i = 0; i < count_; ++i) addCard(*series[i], i);
    // Clamps the current x against the new count_ and sets the arrows to match.
    moveStrip(strip_->x(), kRestEnd);
}

// Follows series, stage, monster and art in turn, and gives "" as soon as one link is missing. An
// art file "wolf.xml" becomes "data/icon/wolf.png"; a name with another ending is kept as it is.
std::string ActivityScene::portraitOf(const Database& database, const db::ActivitySeries& series) {
    if (series.activeGroup.empty()) return {};
    const db::ActivityStage* stage = database.activity.find(series.activeGroup.front().activity);
    if (!stage || stage->monsters.empty()) return {};
    const db::Monster* monster = database.monsters.find(stage->monsters.front());
    const db::MonsterRes* art = monster ? database.monsterRes.find(monster->resCode) : nullptr;
    if (!art) return {};
    std::string name = art->res;
    if (name.ends_with(kSkeletonEnd)) name.replace(name.size() - kSkeletonEnd.size(), kSkeletonEnd.size(), ".png");
    return "data/icon/" + name;
}

void ActivityScene::addCard(const db::ActivitySeries& series, int position) {
    const User& user = app_.user();
    const bool open = user.openActivity.contains(series.id);
    auto& card = strip_->add<Node>().sized(kCard.width, kCard.height).named("card");
    // Positions are relative to the window, not the screen: the first card's left edge is at 112 -
    // 70 = 42, the third's at 42 + 2 * 364 = 770.
    card.at(kFirstCardLeft - kWindow.x + kCardPitch * position, (kWindow.height - kCard.height) / 2);
    card.add<Board>(PanelStyle::card, kCard.width, kCard.height).anchored(anchor::center).at(card.center());
    card.add<Sprite>("data/select/" + series.icon + ".png")
        .anchored(anchor::top)
        .at(card.width() / 2, card.height() - 10);
    if (const std::string portrait = portraitOf(app_.db(), series); !portrait.empty()) {
        card.add<Sprite>(portrait).anchored(anchor::center).at(card.width() / 2, 200).fitted(180, 160);
    }
    card.add<Label>(series.startTime, style::caption.sized(24).colored(style::gold))
        .anchored(anchor::center)
        .at(card.width() / 2, 80);
    // The card is paper: its plain words are ink.
    card.add<Label>(series.desc, style::onPaper.sized(22)).anchored(anchor::center).at(card.width() / 2, 44);
    // A closed card is greyed, gets a caption and returns before the touch listener is added, so
    // it cannot be entered.
    if (!open) {
        card.setGrey(true);
        const db::Stage* gate = series.passId ? app_.db().taskInfo.findById(*series.passId) : nullptr;
        // An unknown gate stage counts as passed. The red caption, which needs the gate's name, is
        // thus built only when the gate was found; otherwise the card just says that it is not
        // open today.
        const bool gatePassed = passes(user, series.passId) || !gate;
        card.add<Label>(gatePassed ? "今日未开放" : "通过" + gate->name + "开放",
                        style::overlay.sized(26).colored(gatePassed ? style::cream : style::red))
            .anchored(anchor::center)
            .at(card.width() / 2, 130)
            .named("closed");
        return;
    }
    const std::string code = series.code;
    card.listen({.began = [&card](const Touch& touch) { return card.hitTest(touch.location); },
                 .ended =
                     [this, &card, code](const Touch& touch) {
                         const double x = touch.location.x;
                         if (!card.hitTest(touch.location) || x <= kTapLeft || x >= kTapRight) return;
                         playSound("select", "activity");
                         app_.enterScene<ActivitySelectScene>(code);
                     }});
}

void ActivityScene::moveStrip(double x, double slack) {
    // The lower bound first: with a single card it lies above 0, and the strip then rests at 0.
    const double least = slack - (count_ - 1) * kCardPitch;
    strip_->setX(std::min(std::max(x, least), 0.0));
    refreshArrows();
}

void ActivityScene::refreshArrows() {
    const double x = strip_->x();
    towardsEarlier_->setVisible(x < 0);
    // Compares with the resting end even during a drag. With four cards that end is -364, so the
    // arrow shows at 0 and is gone at -364 or beyond.
    towardsLater_->setVisible(x > kRestEnd - (count_ - 1) * kCardPitch);
}

}  // namespace ms
