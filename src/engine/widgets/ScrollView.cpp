/*
 * Moves a content node inside a fixed view by a single offset, counted from the left or top edge.
 * A touch passes through hold, then touchMoved once it has gone far enough to be a drag, then
 * touchEnded, which settles, flings or releases the content as the rule says. Between touches
 * either an animation or glide moves it, not both at once. All of them go through place, which
 * positions the content and calls onScroll. Pager adds equal pages to this and turns a release
 * into a choice of page.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

// Share of a drag that counts past an end: 10 units of movement shift the content by 4.
constexpr double kOverscrollResistance = 0.4;
/// Shares kept from one frame to the next.
constexpr double kFriction = 0.9;
constexpr double kFrictionPastEnd = 0.35;
constexpr double kSpringBack = 0.65;
// Speeds in units per second: below this one a glide stops, and the next caps the speed taken over
// from a drag, either way.
constexpr double kSlowestGlide = 20;
constexpr double kFastestGlide = 3000;
constexpr double kPageTurnSeconds = 0.3;

}  // namespace

ScrollView::ScrollView(Size size, Axis axis)
    : axis_(axis), content_(add<Node>()), listener_(listen({.swallow = true, .watchesChildren = true})) {
    setSize(size);
    setContentLength(0);
    listener_.began = [this](const Touch& touch) { return touchBegan(touch); };
    listener_.moved = [this](const Touch& touch) { touchMoved(touch); };
    // A cancelled touch is finished like a lifted one, so the content does not stay held or stuck
    // past an end.
    listener_.ended = listener_.cancelled = [this](const Touch& touch) { touchEnded(touch); };
    onUpdate([this](double dt) { glide(dt); });
}

void ScrollView::setContentLength(double length) {
    // The bare length is kept for movable, while the content node is stretched to fill at least
    // the view. With a view of 300, a length of 1000 gives a maxOffset of 700, and a length of 200
    // gives 0.
    length_ = length;
    Size size = this->size();
    (axis_ == Axis::horizontal ? size.width : size.height) = std::max(length, viewLength());
    content_.setSize(size);
    // Needed even if the offset stays the same, since a vertical position depends on maxOffset
    // too.
    place(std::clamp(offset_, 0.0, maxOffset()));
}

double ScrollView::maxOffset() const {
    return std::max(0.0, (axis_ == Axis::horizontal ? content_.width() : content_.height()) - viewLength());
}

void ScrollView::scrollTo(double offset, double seconds) {
    stop(animation_);
    velocity_ = 0;
    // Widening the bounds to include 0 keeps the lower one from exceeding the upper, which
    // std::clamp requires.
    const double target = std::clamp(offset, std::min(lowest(), 0.0), std::max(highest(), 0.0));
    if (seconds <= 0) return place(target);
    const Ease ease = rule_.onRelease == ScrollRule::Rest::fling ? Ease::exponentialOut : Ease::out;
    const auto move = [this, from = offset_, target](double t) { place(std::lerp(from, target, t)); };
    animation_ = run(act::tween(seconds, move, ease));
}

void ScrollView::reveal(const Node& node) {
    const Rect box = content_.toScene().inverse().apply(node.boundsInScene());
    const double first = axis_ == Axis::horizontal ? box.x : content_.height() - box.top();
    const double last = first + (axis_ == Axis::horizontal ? box.width : box.height);
    // Moves no further than needed. With a view of 300 at offset 0, a node from 320 to 400 gives
    // 100; one already in view leaves the offset alone. If the node is longer than the view, its
    // start wins.
    scrollTo(std::min(first, std::max(offset_, last - viewLength())));
}

ScrollView& ScrollView::onScroll(std::function<void()> handler) {
    onScroll_ = std::move(handler);
    return *this;
}

ScrollView& ScrollView::onRelease(std::function<void()> handler) {
    onRelease_ = std::move(handler);
    return *this;
}

void ScrollView::dragsFrom(Node& area) {
    const Handle<ScrollView> view(*this);
    const Handle<Node> owner(area);
    // Wraps a member function so that it does nothing once the view is gone; area and view may go
    // in either order.
    const auto taken = [view](const auto& handle) {
        return [view, handle](const Touch& touch) {
            if (ScrollView* live = view.get()) (live->*handle)(touch);
        };
    };
    area.listen({.began =
                     [view, owner](const Touch& touch) {
                         ScrollView* live = view.get();
                         const Node* swallower = engine().touches().swallowerOf(touch.id);
                         // Controls keep their own touches; the view's own listener has taken those on it.
                         if (!live || !owner || dynamic_cast<const Control*>(swallower)) return false;
                         // An area without a size takes touches wherever they land.
                         const bool bounded = owner->width() > 0 && owner->height() > 0;
                         if (bounded && !owner->hitTest(touch.location)) return false;
                         return live->listener_.enabled && live->hold();
                     },
                 .moved = taken(&ScrollView::touchMoved),
                 .ended = taken(&ScrollView::touchEnded),
                 .cancelled = taken(&ScrollView::touchEnded),
                 .watchesChildren = true});
}

bool ScrollView::touchBegan(const Touch& touch) {
    return hitTest(touch.location) && hold();
}

bool ScrollView::hold() {
    // One finger at a time: a second is refused until the first lifts or is cancelled.
    if (held_) return false;
    held_ = true;
    captured_ = false;
    velocity_ = draggedThisFrame_ = 0;
    // A flung row stops under the finger.
    if (rule_.onRelease == ScrollRule::Rest::fling) stop(animation_);
    return true;
}

bool ScrollView::movable() const {
    // What the content holds, not the view it fills, is measured against the rule.
    return !rule_.scrollsAbove || length_ > *rule_.scrollsAbove;
}

bool ScrollView::startsDrag(const Touch& touch) const {
    const Vec2 travel = touch.location - touch.start;
    if (rule_.start == ScrollRule::Start::eitherAxis)
        return std::max(std::abs(travel.x), std::abs(travel.y)) >= rule_.dragThreshold;
    const double wanted = std::abs(along(travel));
    if (rule_.start == ScrollRule::Start::alongAxis) return wanted >= rule_.dragThreshold;
    // Besides the distance, the travel must lie within 45 degrees of the axis. On a horizontal
    // view, 30 across and 20 up passes (42.4 against 36.1), while 30 across and 40 up does not
    // (42.4 against 50).
    return wanted >= rule_.dragThreshold && wanted * std::numbers::sqrt2 >= travel.length();
}

void ScrollView::takeTouch(const Touch& touch) {
    const Vec2 travel = touch.location - touch.start;
    if (captured_ || !rule_.takesTouch || std::max(std::abs(travel.x), std::abs(travel.y)) < rule_.takesTouchAfter)
        return;
    captured_ = true;
    // Cancels the claims of nodes inside the view, so a button that was pressed there does not tap
    // at the lift. captured_ limits this to once per touch.
    engine().touches().capture(touch.id, *this);
}

void ScrollView::touchMoved(const Touch& touch) {
    if (!dragging_) {
        if (!startsDrag(touch)) return;
        // Content too short to move still takes a drag from the controls on it, where a drag is no tap.
        if (movable() || rule_.stillContentTakesTouch) takeTouch(touch);
        if (!movable()) return;
        dragging_ = true;
        stop(animation_);
        origin_ = offset_;
        // Counting from the press makes the content catch up with the travel that started the
        // drag; counting from here leaves that travel out.
        originPoint_ = rule_.follow == ScrollRule::Follow::fromPress ? touch.start : touch.location;
        if (rule_.startingMoveWaits) {
            beforeLastMove_ = touch.previous;
            return;
        }
    } else {
        // Tried again on later moves, because takesTouchAfter may ask for more travel than
        // starting a drag did.
        takeTouch(touch);
    }
    // Kept for fling, since the lift often reports the same place as the last move and would give
    // a step of zero.
    beforeLastMove_ = touch.previous;
    if (rule_.whileMoving != ScrollRule::Hold::stretch) return place(followed(touch));
    const double movement = along(scene2node(touch.location) - scene2node(touch.previous));
    // One move is resisted as a whole: at offset 5, a movement of -10 would pass the end, so it
    // counts as -4 and leads to 1.
    const bool pastEnd = offset_ + movement < 0 || offset_ + movement > maxOffset();
    draggedThisFrame_ += movement;
    place(offset_ + movement * (pastEnd ? kOverscrollResistance : 1));
}

double ScrollView::followed(const Touch& touch) const {
    double target = offset_;
    if (rule_.follow == ScrollRule::Follow::bySteps) {
        const double step = along(scene2node(touch.location) - scene2node(touch.previous));
        // Smaller steps are dropped, not saved up. The other branch measures from the start of the
        // drag, so nothing is lost between moves.
        if (std::abs(step) > rule_.leastStep) target += step;
    } else {
        target = origin_ + along(scene2node(touch.location) - scene2node(originPoint_));
    }
    return rule_.whileMoving == ScrollRule::Hold::hard ? held(target) : target;
}

double ScrollView::held(double offset) const {
    const double low = lowest();
    const double high = highest();
    // The two forms differ when low exceeds high. With low 0 and high -50, an offset of 10 gives
    // -50 here, but 0 below, where the upper bound is raised to low.
    if (rule_.startBoundFirst) return offset < low ? low : std::min(offset, high);
    return std::clamp(offset, low, std::max(low, high));
}

void ScrollView::touchEnded(const Touch& touch) {
    held_ = false;
    const double velocity = std::clamp(std::exchange(velocity_, 0), -kFastestGlide, kFastestGlide);
    // A touch that did not become a drag ends here, without settling or calling onRelease.
    if (!std::exchange(dragging_, false)) return;
    if (rule_.onRelease == ScrollRule::Rest::clamp) {
        settle(touch);
    } else if (rule_.onRelease == ScrollRule::Rest::fling) {
        fling(touch);
    } else {
        const bool glides =
            rule_.onRelease == ScrollRule::Rest::glide && rule_.whileMoving == ScrollRule::Hold::stretch;
        released(glides ? velocity : 0);
    }
    if (onRelease_) onRelease_();
}

void ScrollView::settle(const Touch& touch) {
    // A finger that came back near where it pressed made no scroll: the content stays where it was left.
    const Vec2 travel = touch.location - touch.start;
    if (rule_.staysIfLiftedNear && std::max(std::abs(travel.x), std::abs(travel.y)) < rule_.dragThreshold) return;
    place(held(rule_.placesAtRelease ? followed(touch) : offset_));
}

void ScrollView::fling(const Touch& touch) {
    const double step = along(scene2node(touch.location) - scene2node(beforeLastMove_));
    const double at = rule_.placesAtRelease ? followed(touch) : offset_;
    // The last step is carried on: at 100, with a step of 12 and flingSteps of 10, the row heads
    // for 220.
    const double carried = at + rule_.flingSteps * step;
    const double low = lowest();
    const double high = std::max(low, highest());
    // Past an end, by the finger or by the fling, the row goes to that end.
    double target = carried;
    if (at < low || carried < low)
        target = low;
    else if (at > high || carried > high)
        target = high;
    scrollTo(target, rule_.flingSeconds);
}

void ScrollView::glide(double dt) {
    if (held_) {
        // Averages the old speed with that of this frame. A drag of 10 in 0.02 seconds is 500 per
        // second, so the speed goes from 0 to 250, then 375; a finger that rests halves it each
        // frame.
        velocity_ = (velocity_ + std::exchange(draggedThisFrame_, 0) / dt) / 2;
        return;
    }
    const bool springs =
        rule_.whileMoving == ScrollRule::Hold::stretch || rule_.onRelease == ScrollRule::Rest::springBack;
    if (isActive(animation_) || !springs) return;
    const double next = offset_ + velocity_ * dt;
    const double inside = std::clamp(next, 0.0, maxOffset());
    const double excess = next - inside;
    velocity_ *= excess == 0 ? kFriction : kFrictionPastEnd;
    if (std::abs(velocity_) < kSlowestGlide) velocity_ = 0;
    // What sticks out past an end shrinks to 65% per frame, so 100 becomes 65 and then about 42;
    // less than 1 snaps to the end.
    const double settled = std::abs(excess) < 1 ? inside : inside + excess * kSpringBack;
    // Content at rest is not placed again, which spares onScroll a call per frame.
    if (settled != offset_) place(settled);
}

void ScrollView::place(double offset) {
    offset_ = offset;
    // Vertical content hangs from the top: 1000 high in a view of 300, it sits at -700 for offset
    // 0 and at 0 for offset 700.
    content_.at(axis_ == Axis::horizontal ? Vec2{-offset, 0} : Vec2{0, offset - maxOffset()});
    if (onScroll_) onScroll_();
}

Node& Pager::addPage() {
    pages_.push_back(&content().add<Node>().sized(width(), height()));
    setContentLength(viewLength() * pageCount());
    for (int i = 0; i < pageCount(); ++i) {
        // All pages are placed again because, vertically, a new one at the bottom pushes the
        // others up: three pages of 200 sit at 400, 200 and 0.
        pages_[i]->at(axis() == Axis::horizontal ? Vec2{i * width(), 0} : Vec2{0, (pageCount() - 1 - i) * height()});
    }
    return *pages_.back();
}

void Pager::clearPages() {
    // The pointers go before the nodes that they point to. onPage is not told of the return to
    // page 1.
    pages_.clear();
    page_ = 1;
    content().removeChildren();
    setContentLength(0);
    scrollTo(0);
}

void Pager::showPage(int page, bool animated) {
    // Pages count from 1. With no pages this still gives 1, where std::clamp would be handed
    // crossed bounds.
    page = std::max(1, std::min(page, pageCount()));
    scrollTo((page - 1) * viewLength(), animated ? kPageTurnSeconds : 0);
    // The scroll above runs even for the same page, which brings a short drag back; the handler
    // hears of real changes alone.
    if (std::exchange(page_, page) != page && onPage_) onPage_(page);
}

Pager& Pager::onPage(std::function<void(int)> handler) {
    onPage_ = std::move(handler);
    return *this;
}

void Pager::released(double velocity) {
    constexpr double kLookAheadSeconds = 0.2;
    constexpr double kShareThatTurns = 0.2;
    // Measured in pages from the present one, looking 0.2 seconds ahead. On page 2 with a view of
    // 300, offset 330 and speed 200 give 370 / 300 - 1 = 0.23, which turns to page 3. A release
    // turns one page at most.
    const double pulled = (offset() + velocity * kLookAheadSeconds) / viewLength() - (page_ - 1);
    showPage(page_ + (pulled > kShareThatTurns) - (pulled < -kShareThatTurns));
}

}  // namespace ms
