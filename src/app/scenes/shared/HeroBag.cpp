/*
 * Shows the user's generals in a clipped grid of four columns and turns a touch into a drag, a
 * scroll or a tap. build() makes an icon for each general, and scrollTo() keeps offset_, the
 * height of the grid's top edge in content_, within its range; layOut() then moves the icons,
 * while content_ itself stays put. moved() decides what a touch becomes and ended() finishes it,
 * with drag_ and scrolling_ carrying the decision between them. Marks live on the icons, so
 * build() drops them with the old icons, and checkHero() or setTeamIndex() has to set them again.
 */
#include "app/scenes/shared/HeroBag.h"

#include <algorithm>
#include <cmath>

#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/core/GameScene.h"
#include "app/core/MyApp.h"
#include "app/scenes/shared/HeroBagCard.h"
#include "app/user/User.h"
#include "engine/nodes/Sprite.h"

namespace ms {

struct HeroBag::Geometry {
    Size window;
    Size panel;
    Vec2 slotShift;  ///< Of the slot centres, from the lineup's.
};

namespace {

constexpr HeroBag::Geometry kTeam{{565, 340}, {705, 412}, {0, 0}};
constexpr HeroBag::Geometry kPicker{{550, 290}, {610, 360}, {-20, 8}};
constexpr int kColumns = 4;
constexpr double kColumnPitch = 137;
constexpr double kRowPitch = 149;
constexpr double kSlotHeight = 133;
constexpr double kFirstCentre = 80.5;
constexpr double kOverscroll = 53;
constexpr double kArrowShown = 133;
constexpr double kArrowBlinks = 123;
constexpr double kBlinkSeconds = 1;
constexpr double kScrollThreshold = 20;
constexpr double kGridLeft = 25;
constexpr double kGridRight = 524.5;
constexpr Rect kIconHitBox{-50, -30, 95, 90};
// Five rows. The taller window is 340 high, about 2.3 rows of 149, so it can show parts of at most
// four rows at once.
constexpr int kShownSlots = 20;
constexpr int kGhostDepth = 100;
constexpr double kGhostOpacity = 128;

// Rounds up so that a part-filled last row counts: 8 generals take 2 rows, 9 take 3, and none take
// 0.
int rowsFor(int count) {
    return (count + kColumns - 1) / kColumns;
}

}  // namespace

// geometry() reads mode_, so mode_ must stay declared before window_ in the class. build() comes
// last because it fills content_ and sets both arrows.
HeroBag::HeroBag(MyApp& app, Mode mode, PickListener onPick)
    : app_(app),
      mode_(mode),
      onPick_(std::move(onPick)),
      window_(add<ClipNode>(geometry().window)),
      content_(window_.add<Node>()),
      upper_(add<Sprite>("data/common/downHit.png")),
      lower_(add<Sprite>("data/common/downHit.png")) {
    const Geometry& g = geometry();
    setSize(g.panel);
    setAnchor(anchor::center);
    add<Board>(PanelStyle::night, g.panel.width, g.panel.height).anchored(anchor::center).at(center()).atZ(-1);
    window_.anchored(anchor::center).at(center()).named("heroBag");
    upper_.anchored(anchor::center).rotated(180).at(center().x, g.panel.height - 22).named("bagUp");
    lower_.anchored(anchor::center).at(center().x, 22).named("bagDown");
    onUpdate([this](double dt) { updateArrows(dt); });
    build();
}

const HeroBag::Geometry& HeroBag::geometry() const {
    return mode_ == Mode::team ? kTeam : kPicker;
}

void HeroBag::onEnter() {
    // Every touch of the screen, not swallowed, so that the lineup beside the grid still gets its own.
    listen({.began = [this](const Touch& touch) { return began(touch); },
            .moved = [this](const Touch& touch) { moved(touch); },
            .ended = [this](const Touch& touch) { ended(touch); },
            .cancelled = [this](const Touch&) { cancelDrag(); }});
}

void HeroBag::build() {
    cancelDrag();
    content_.removeChildren();
    slots_.clear();
    const User& user = app_.user();
    std::vector<const Hero*> heroes;
    for (const auto& [index, hero] : user.heros) heroes.push_back(&hero);
    // Equal stars and levels keep the order of user.heros, so a rebuild does not shuffle them.
    std::ranges::stable_sort(
        heroes, [](const Hero* a, const Hero* b) { return a->star != b->star ? a->star > b->star : a->lv > b->lv; });
    const auto style = mode_ == Mode::team ? HeroIcon::Style::team : HeroIcon::Style::heroSelect;
    for (const Hero* hero : heroes) {
        auto& icon = content_.add<HeroIcon>(app_.db(), *hero, style).named("hero");
        slots_.push_back({icon, hero->index});
    }
    // The offset is 0 only before the first scrollTo(), which never leaves it below the window's
    // height; the grid then starts at its top. Any other offset is kept, or clamped if the roster
    // has shrunk.
    scrollTo(offset_ == 0 ? geometry().window.height : offset_);
}

void HeroBag::layOut() {
    const Geometry& g = geometry();
    // Rows wholly above the window are hidden: in the lineup's mode an offset of 340 gives row 0
    // and 489 gives row 1.
    const int firstRow = static_cast<int>(std::floor((offset_ - g.window.height) / kRowPitch));
    for (int i = 0; i < slotCount(); ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        HeroIcon& icon = *slots_[i].icon;
        icon.setPosition(Vec2{kFirstCentre + kColumnPitch * column, offset_ - kFirstCentre - kRowPitch * row} +
                         g.slotShift);
        icon.setVisible(i >= firstRow * kColumns && i < firstRow * kColumns + kShownSlots);
    }
}

// A larger offset moves the rows up. Nine generals in the lineup's window are 3 * 149 = 447 high,
// so the offset runs from 340 to 447 + 53 = 500, with the upper arrow shown from 473 and the lower
// one up to 367. layOut() runs even if the offset is unchanged, because build() relies on it to
// place new icons.
void HeroBag::scrollTo(double offset) {
    const Geometry& g = geometry();
    const double contentHeight = kRowPitch * rowsFor(slotCount());
    const double least = g.window.height;
    const double most = std::max(contentHeight, g.window.height) + kOverscroll;
    const double clamped = std::clamp(offset, least, most);
    // Restarting the blink keeps the arrows steady while the grid is moving.
    if (clamped != offset_) blink_ = 0;
    offset_ = clamped;
    upper_.setVisible(offset_ >= least + kArrowShown);
    lower_.setVisible(offset_ <= most - kArrowShown && contentHeight > g.window.height);
    layOut();
}

void HeroBag::updateArrows(double dt) {
    const double least = geometry().window.height;
    const double most = std::max(kRowPitch * rowsFor(slotCount()), least) + kOverscroll;
    blink_ += dt;
    if (blink_ <= kBlinkSeconds) return;
    blink_ = 0;
    // Outside this range the arrow is left alone, so one that scrollTo() has hidden does not blink
    // back into view.
    if (offset_ >= least + kArrowBlinks) upper_.setVisible(!upper_.visible());
    if (offset_ <= most - kArrowBlinks && kRowPitch * rowsFor(slotCount()) > least) {
        lower_.setVisible(!lower_.visible());
    }
}

HeroBag::Slot* HeroBag::slotAt(Vec2 scenePoint) {
    // A slot scrolled out of the window cannot be touched.
    if (!window_.hitTest(scenePoint)) return nullptr;
    const Vec2 inContent = content_.scene2node(scenePoint);
    if (inContent.x < kGridLeft || inContent.x >= kGridRight) return nullptr;
    for (Slot& slot : slots_) {
        const HeroIcon& icon = *slot.icon;
        if (icon.visible() && kIconHitBox.contains(inContent - icon.position())) return &slot;
    }
    return nullptr;
}

HeroBag::Slot* HeroBag::cellAt(Vec2 scenePoint) {
    const Vec2 inContent = content_.scene2node(scenePoint);
    if (inContent.x < kGridLeft || inContent.x >= kGridRight) return nullptr;
    // With an offset of 340, the point (300, 100) is in row floor(240 / 149) = 1 and column
    // floor(300 / 137) = 2, which is slot 6. The limits on x above keep the column within 0 to 3.
    const auto row = static_cast<int>(std::floor((offset_ - inContent.y) / kRowPitch));
    const auto column = static_cast<int>(std::floor(inContent.x / kColumnPitch));
    const int slot = kColumns * row + column;
    return row < 0 || slot >= slotCount() ? nullptr : &slots_[slot];
}

bool HeroBag::began(const Touch&) {
    scrolling_ = false;
    return true;
}

void HeroBag::moved(const Touch& touch) {
    if (drag_) return drag_->setPosition(touch.location);
    if (!scrolling_) {
        Slot* slot = mode_ == Mode::team ? slotAt(touch.start) : nullptr;
        // An unmarked general is picked up at the first movement, without a threshold. A touch on
        // a marked one goes on to scroll instead.
        if (slot && !slot->icon->isChecked()) return startDrag(*slot, touch.location);
        const Vec2 moved = touch.location - touch.start;
        // Less than 20 on both axes is not yet a scroll, so a slightly unsteady press can still
        // end as a tap.
        if (std::abs(moved.x) < kScrollThreshold && std::abs(moved.y) < kScrollThreshold) return;
        if (!window_.hitTest(touch.start)) return;
        scrolling_ = true;
        scrollStart_ = offset_;
    }
    // Measured from the press, not from the last move, so the steps do not add up: 60 above a
    // press made at offset 340 gives 400, whatever the path.
    scrollTo(scrollStart_ + (touch.location.y - touch.start.y));
}

void HeroBag::ended(const Touch& touch) {
    if (drag_) return endDrag(touch.location);
    if (scrolling_) {
        scrolling_ = false;
        return;
    }
    tap(touch);
}

void HeroBag::startDrag(const Slot& slot, Vec2 at) {
    playSound("team", "drag");
    // The ghost is added to the scene, not to content_, so the window does not clip it on its way
    // to the lineup. The slot's own icon stays in the grid.
    auto& ghost = app_.scene().add<HeroIcon>(app_.db(), slot.icon->hero()).at(at).atZ(kGhostDepth).named("ghost");
    ghost.body().setOpacity(kGhostOpacity);
    drag_ = ghost;
}

void HeroBag::endDrag(Vec2 at) {
    HeroIcon& ghost = *drag_;
    // A drop on the left half, or with no target set, changes no marks and just removes the ghost.
    if (at.x > screen::center.x && rightNode) {
        playSound("team", "putdown");
        if (const auto placed = rightNode->onDragEnd(ghost, at)) {
            // The ghost's general is read again after the target has answered, so the ghost is
            // removed only at the end.
            checkHero(ghost.hero().index, true);
            if (placed->displaced) checkHero(placed->displaced->index, false);
        }
    }
    cancelDrag();
}

void HeroBag::cancelDrag() {
    if (drag_) drag_->remove();
    drag_ = {};
}

void HeroBag::tap(const Touch& touch) {
    // Lifted over a slot's cell, pressed on its icon.
    Slot* slot = cellAt(touch.location);
    // A touch that ends as a tap has not scrolled the grid, so its starting point can still be
    // looked up in the present layout.
    if (!slot || slot != slotAt(touch.start)) return;
    const Hero& hero = slot->icon->hero();
    if (mode_ == Mode::team) {
        playSound("team", "clickhero");
        return showHeroBagCard(app_, hero);
    }
    const bool marked = !slot->icon->isChecked();
    // Marked before the listener is called, so checkedIndices() already gives the new state there.
    slot->icon->check(marked);
    if (onPick_) onPick_(hero, marked);
}

void HeroBag::checkHero(int heroIndex, bool checked) {
    // An index that has no slot is passed over.
    const auto found = std::ranges::find(slots_, heroIndex, &Slot::k);
    if (found != slots_.end()) found->icon->check(checked);
}

std::vector<int> HeroBag::checkedIndices() const {
    std::vector<int> checked;
    for (const Slot& slot : slots_) {
        if (slot.icon && slot.icon->isChecked()) checked.push_back(slot.k);
    }
    return checked;
}

void HeroBag::setTeamIndex(const Lineup& old, const Lineup& current) {
    // The lists are compared by address, not by content. The old marks go before the new ones are
    // set, so a general in both lineups ends up marked.
    if (&old != &current) {
        for (const Seat seat : kSeats) checkHero(old[seat], false);
    }
    for (const Seat seat : kSeats) checkHero(current[seat], true);
    cancelDrag();
}

void HeroBag::onDragEnd(const HeroIcon& ghost) {
    checkHero(ghost.hero().index, false);
}

}  // namespace ms
