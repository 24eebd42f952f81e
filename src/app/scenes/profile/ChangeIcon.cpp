#include "app/scenes/profile/ChangeIcon.h"

#include <algorithm>
#include <cmath>

#include "app/common/DragList.h"
#include "app/common/HeadIcon.h"
#include "app/common/TouchBlockers.h"
#include "app/core/MyApp.h"
#include "app/net/messages/Profile.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Size kPanel{680, 427};
constexpr Size kWindow{600, 359};
/// The window's bottom edge stands so high on the panel, and the list's top edge starts so high on the window's
/// ground, with the first row's middles 28 above it.
constexpr double kWindowBottom = 42;
constexpr double kListTop = 309;
constexpr Size kCell{116, 123};
constexpr double kFirstRowAbove = 28;
/// The touch-taking strips along the window's top and bottom edges.
constexpr double kShadeStrip = 20;
/// Where the list's top edge stands while the view is at its start: the first row fills the top of the window.
constexpr double kTopAtStart = kWindowBottom + kWindow.height - kCell.height / 2 - kFirstRowAbove;
/// Let go, the list's top edge rests from here up to its length less this.
constexpr double kLowestTop = 310;
constexpr double kHighestTopShort = 40;
/// The portraits follow the finger's whole travel, without limits, once it has gone 20 px on either axis, when they
/// are taller than the window. Let go further away, their top edge goes where the finger lifted, held between the two
/// marks above; a portrait keeps seeing the touch that the list drags.
constexpr ScrollRule kListRule{.dragThreshold = 20,
                               .start = ScrollRule::Start::eitherAxis,
                               .scrollsAbove = kWindow.height,
                               .whileMoving = ScrollRule::Hold::free,
                               .follow = ScrollRule::Follow::fromPress,
                               .onRelease = ScrollRule::Rest::clamp,
                               .placesAtRelease = true,
                               .restsBeforeStart = kTopAtStart - kLowestTop,
                               .restsPastEnd = kWindow.height - kHighestTopShort - kTopAtStart,
                               .takesTouch = false};
/// The caption stands in the band between the window's top row and the panel's top edge, clear of the title.
constexpr Vec2 kCaptionFromTopLeft{36, 24};
/// The more-below arrow stands while the list's top edge is no higher than the reach plus what the list holds
/// beyond a window of that height.
constexpr double kArrowReach = 200;
constexpr double kArrowWindow = 359;

}  // namespace

ChangeIcon::ChangeIcon(MyApp& app, std::function<void(const std::string&)> onPicked)
    : app_(app), onPicked_(std::move(onPicked)) {
    addFrame("", kPanel);
    add<Sprite>("data/changeIcon/title.png").at(0, kPanel.height / 2).atZ(1).named("title");
    add<Label>("点击武将头像替换", style::hint)
        .anchored(anchor::left)
        .at(-kPanel.width / 2 + kCaptionFromTopLeft.x, kPanel.height / 2 - kCaptionFromTopLeft.y);
    list_ = add<DragList>(kWindow, kCell, Axis::vertical, kColumns).named("heads");
    list_->at(-kWindow.width / 2, kWindowBottom - kPanel.height / 2);
    for (const std::string& portrait : app.user().headIcon) addCell(portrait);
    // The list starts 1 px lower than it may rest once let go.
    ScrollRule start = kListRule;
    start.restsBeforeStart = kTopAtStart - kListTop;
    list_->setRule(start);
    list_->scrollTo(kListTop - kTopAtStart);
    list_->setRule(kListRule);
    arrow_ = add<Sprite>("data/kit/arrow.png").anchored(anchor::center).at(0, -kPanel.height / 2 + 18).rotated(90);
    // The whole list takes the touches that drag it, also where it reaches outside the window.
    Node& dragArea = add<Node>().named("headsArea");
    list_->dragsFrom(dragArea);
    const auto follow = [this, area = Handle<Node>(dragArea)] {
        const Node& content = list_->content();
        if (area) area->sized(content.width(), content.height()).at(list_->position() + content.position());
    };
    list_->onScroll([this, follow] {
        follow();
        setArrow();
    });
    follow();
    setArrow();
    // Thin strips just above and below the window take the touches that begin there; further out, the list's own
    // area still drags it.
    const double windowBottom = kWindowBottom - kPanel.height / 2;
    const double windowTop = windowBottom + kWindow.height;
    PublicMethod::shadeTouch(*this, 0, {-kWindow.width / 2, windowTop, kWindow.width, kShadeStrip},
                             {-kWindow.width / 2, windowBottom - kShadeStrip, kWindow.width, kShadeStrip});
}

void ChangeIcon::addCell(const std::string& portrait) {
    auto& cell = list_->append<Node>().sized(kCell.width - 8, kCell.height - 8).named("portrait");
    cell.add<Sprite>("data/kit/slot.png").anchored(anchor::center).at(cell.center()).scaled(0.9);
    cell.add<HeadIcon>(app_.user().userID, portrait).at(cell.center()).scaled(0.85);
    if (portrait == app_.user().pic) {
        cell.add<Sprite>("data/kit/tick.png").anchored(anchor::center).at(cell.width() - 20, 22).named("tick");
    }
    // The list drags under the same touch, so a cell only listens. A touch that ends off its start on both axes was
    // a drag, and lets the list drag again; one that kept to a row or a column, wherever it ends, picks the portrait
    // and holds the list still.
    cell.listen({.began = [&cell](const Touch& touch) { return cell.hitTest(touch.location); },
                 .ended =
                     [this, portrait](const Touch& touch) {
                         const Vec2 travel = touch.location - touch.start;
                         const bool dragged = travel.x != 0 && travel.y != 0;
                         list_->setScrollEnabled(dragged);
                         if (!dragged) pick(portrait);
                     }});
}

void ChangeIcon::pick(const std::string& portrait) {
    app_.send(msg::SavePlayerHeadPic{portrait}, waitForAck(1s));
    onPicked_(portrait);
}

void ChangeIcon::setArrow() {
    const auto rows = static_cast<double>((app_.user().headIcon.size() + kColumns - 1) / kColumns);
    const double height = std::max(kArrowWindow, kCell.height * rows);
    const bool taller = height > kArrowWindow;
    arrow_->setVisible(taller && kTopAtStart + list_->offset() <= kArrowReach + (height - kArrowWindow));
}

}  // namespace ms
