/*
 * Shows one page of a numbered set in a clipped window and swaps it for another by sliding both.
 * `reset` must supply the page count before anything can move. Arrows and long enough swipes both
 * end in `show`, which asks the scene for the next page and reports through `settled_` once that
 * page has arrived. `moving_` keeps drags and further page turns out while an animation runs.
 */
#include "app/common/PageSlider.h"

#include <cmath>

#include "app/common/Button.h"
#include "app/common/Sounds.h"
#include "app/common/Tab.h"
#include "engine/nodes/Shapes.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace ms {
namespace {

constexpr double kSlideSeconds = 0.3;
constexpr double kSnapSeconds = 0.1;
/// How far a finger must travel to turn the page.
constexpr double kSwipeStep = 200;

}  // namespace

PageSlider::PageSlider(Node& scene, Layout layout, MakePage makePage, Settled settled)
    : layout_(layout), makePage_(std::move(makePage)), settled_(std::move(settled)) {
    // Under everything, so that the pages' own buttons are asked first.
    auto& swipeArea = scene.add<Node>().sized(screen::width, screen::height).atZ(-1).named("swipe");
    // Each touch is accepted here; `dragged` and `released` decide later whether there is a page
    // free to move.
    swipeArea.listen({.began = [](const Touch&) { return true; },
                      .moved = [this](const Touch& touch) { dragged(touch); },
                      .ended = [this](const Touch& touch) { released(touch); }});
    window_ = scene.add<ClipNode>(layout_.window.size()).at(layout_.window.x, layout_.window.y).named("pages");
    dots_ = scene.add<PageDots>().at(layout_.dotsAt);
    addArrows(scene);
}

void PageSlider::addArrows(Node& scene) {
    const double y = layout_.arrowY.value_or(layout_.window.center().y);
    left_ = scene.add<Button>("data/common/al1.png").named("left").at(layout_.arrowInset, y);
    right_ = scene.add<Button>("data/common/ar1.png").named("right").at(screen::width - layout_.arrowInset, y);
    left_->onTap([this] {
        playSound("select", "drag");
        show(page_ - 1);
    });
    right_->onTap([this] {
        playSound("select", "drag");
        show(page_ + 1);
    });
}

// The pages' contents stand in screen coordinates, so a page at rest sits at the window's negative corner.
Vec2 PageSlider::restingPlace() const {
    return {-layout_.window.x, -layout_.window.y};
}

void PageSlider::reset(int pageCount, int page) {
    window_->removeChildren();
    shown_ = {};
    moving_ = false;
    pageCount_ = pageCount;
    // A page out of range is clamped, so `reset(3, 7)` shows page 3. With no pages the clamp is
    // skipped, as its upper bound would fall below its lower one; `page_` becomes 1 and both
    // arrows hide.
    page_ = pageCount > 0 ? std::clamp(page, 1, pageCount) : 1;
    setArrows();
    if (pageCount_ == 0) return;
    auto& first = makePage_(*window_, page_, false);
    first.setPosition(restingPlace());
    shown_ = first;
    settled_(page_);
}

void PageSlider::show(int page) {
    if (page < 1 || page > pageCount_ || page == page_ || moving_ || !shown_) return;
    // A jump of several pages (a reset back to the first) slides like one step forward.
    int step = page - page_;
    if (std::abs(step) > 1) step = step > 0 ? -1 : 1;
    // With a window at x 100 and 600 wide, pages rest at x -100. Going from page 2 to 3 gives a
    // shift of 600: the old page leaves for -700 while the new one starts at 500 and moves to
    // -100.
    const double shift = layout_.window.width * step;
    const Vec2 rest = restingPlace();
    moving_ = true;
    shown_->run(act::sequence(act::moveTo(kSlideSeconds, {rest.x - shift, rest.y}), act::removeSelf()));
    auto& next = makePage_(*window_, page, true);
    next.setPosition({rest.x + shift, rest.y});
    next.run(act::sequence(act::moveTo(kSlideSeconds, rest), act::call([this, page] {
                               moving_ = false;
                               settled_(page);
                           })));
    // From here `page()` and `shown()` already speak of the incoming page, although `settled_`
    // hears of it only when the slide ends. While `makePage_` runs above, `page_` is still the old
    // page.
    shown_ = next;
    page_ = page;
    setArrows();
}

void PageSlider::rebuild() {
    if (!shown_) return;
    // The replacement takes over the old page's position, which may be off its resting place
    // during a drag. `settled_` is not called again.
    const Vec2 at = shown_->position();
    shown_->remove();
    auto& page = makePage_(*window_, page_, false);
    page.setPosition(at);
    shown_ = page;
}

void PageSlider::setArrows() {
    left_->setVisible(page_ > 1);
    left_->setEnabled(page_ > 1);
    right_->setVisible(page_ < pageCount_);
    right_->setEnabled(page_ < pageCount_);
    if (layout_.dotsCorner) {
        dots_->at(layout_.dotsCorner(pageCount_));
        dots_->show(page_, pageCount_, anchor::bottomLeft);
    } else {
        dots_->show(page_, pageCount_);
    }
}

void PageSlider::dragged(const Touch& touch) {
    if (!shown_ || moving_) return;
    // Measured from the touch's start rather than added up move by move, so the page follows the
    // finger without drift. Vertical travel is ignored.
    shown_->setX(restingPlace().x + touch.location.x - touch.start.x);
}

void PageSlider::released(const Touch& touch) {
    if (!shown_ || moving_) return;
    const double dx = touch.location.x - touch.start.x;
    // On page 1 of 3, a swipe of +250 has no page to go to and snaps back, while -250 turns to
    // page 2. A swipe of 199 either way is too short.
    const bool pastTheEnd = (dx > 0 && page_ == 1) || (dx < 0 && page_ == pageCount_);
    if (std::abs(dx) < kSwipeStep || pastTheEnd) return settle();
    // The slide starts from where the finger left the page.
    if (layout_.swipeSound) playSound("select", "drag");
    show(dx > 0 ? page_ - 1 : page_ + 1);
}

// `moving_` blocks a new drag during the snap. `settled_` stays silent because the page has not
// changed.
void PageSlider::settle() {
    moving_ = true;
    shown_->run(act::sequence(act::moveTo(kSnapSeconds, restingPlace()), act::call([this] { moving_ = false; })));
}

}  // namespace ms
