#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace ms {

enum class Axis { horizontal, vertical };

/// How a list answers a finger: when the content starts to follow it, what holds the content while it moves and where
/// it comes to rest. Screens differ in all of these; the defaults stretch past the ends, glide and bounce back.
struct ScrollRule {
    /// The finger's travel is counted along the axis, keeping mostly to it; or along the axis, however far it went
    /// across; or on whichever axis it went further.
    enum class Start { mostlyAlongAxis, alongAxis, eitherAxis };
    /// While the finger moves the content stretches past its ends against resistance, follows it without limits, or
    /// stops hard at the ends of its resting range.
    enum class Hold { stretch, free, hard };
    /// Under a rule that does not stretch, the content takes the finger's travel from where the drag began, or its
    /// whole travel from where it pressed, or each of its steps in turn, held at the ends one by one.
    enum class Follow { fromDragStart, fromPress, bySteps };
    /// When the finger lets go the content glides on and springs back, springs back without gliding, is put back into
    /// its resting range at once, or eases to where a number of the finger's last steps would carry it, held in that
    /// range.
    enum class Rest { glide, springBack, clamp, fling };

    double dragThreshold = 12;
    Start start = Start::mostlyAlongAxis;
    /// Content no longer than this, as `setContentLength` gave it, never moves; without it, any content does.
    std::optional<double> scrollsAbove;
    Hold whileMoving = Hold::stretch;
    Follow follow = Follow::fromDragStart;
    /// The move that starts a drag only marks where the content was; it follows the finger from the next move on.
    bool startingMoveWaits = false;
    /// Followed by steps, those of the finger no longer than this from one touch event to the next are left out.
    double leastStep = 0;
    Rest onRelease = Rest::glide;
    /// Put back or flung, the content starts from where the finger lifted, as a move there would take it; otherwise
    /// from where the last move left it.
    bool placesAtRelease = false;
    /// Put back on release, a finger that came back within the threshold of its press leaves the content where the
    /// last move left it, even past its ends; otherwise every release after a drag puts it back.
    bool staysIfLiftedNear = true;
    /// How far past its ends the resting range reaches; negative values keep it short of them.
    double restsBeforeStart = 0;
    double restsPastEnd = 0;
    /// The range holds as two tests in turn: short of its start the content goes there, else past its end it goes
    /// there. Where the end comes before the start, the content then swings between the two; otherwise it keeps to
    /// the start.
    bool startBoundFirst = false;
    double flingSteps = 10;
    double flingSeconds = 2;
    /// A drag takes the touch from the controls on the content; otherwise they go on seeing it, up to its end.
    bool takesTouch = true;
    /// Taken, the touch goes from the controls once the finger is this far from its press on either axis, however
    /// early the content began to follow it.
    double takesTouchAfter = 0;
    /// Content too short to move takes a drag's touch too; otherwise the controls on it keep it.
    bool stillContentTakesTouch = true;
};

/// A clipped window on longer content that a finger drags by the view's rule; by default it is flung and bounces at
/// its ends. Controls inside it work as usual until a drag begins, and after it too where the rule lets them keep the
/// touch. Anchored at its lower left corner.
class ScrollView : public NodeOf<ScrollView> {
public:
    ScrollView(Size size, Axis axis);

    /// Add what scrolls here. It is as long as `setContentLength` says, and at least as long as the view.
    Node& content() { return content_; }
    void setContentLength(double length);
    Axis axis() const { return axis_; }

    /// How far the view is from the top, or from the left end.
    double offset() const { return offset_; }
    double maxOffset() const;
    /// Goes there at once, or over that many seconds; a view that flings eases there as its flings do.
    void scrollTo(double offset, double seconds = 0);
    /// Scrolls just enough to show a descendant of the content.
    void reveal(const Node& node);
    ScrollView& onScroll(std::function<void()> handler);
    /// Called when a finger that dragged the content lets go.
    ScrollView& onRelease(std::function<void()> handler);
    void setScrollEnabled(bool enabled) { listener_.enabled = enabled; }
    /// A finger on `area` that no control there takes drags the content too, as one on the view does. An area with
    /// no size takes it anywhere.
    void dragsFrom(Node& area);
    void setRule(const ScrollRule& rule) { rule_ = rule; }
    /// The range in which the content comes to rest, and which `scrollTo` keeps to.
    double lowest() const { return -rule_.restsBeforeStart; }
    double highest() const { return maxOffset() + rule_.restsPastEnd; }
    bool dragging() const { return dragging_; }

    bool clips() const override { return true; }

protected:
    double viewLength() const { return axis_ == Axis::horizontal ? width() : height(); }
    /// The finger has let go at this speed, in offset units a second.
    virtual void released(double velocity) { velocity_ = velocity; }

private:
    /// The part of a finger's movement that raises the offset.
    double along(Vec2 movement) const { return axis_ == Axis::horizontal ? -movement.x : movement.y; }
    bool touchBegan(const Touch& touch);
    bool hold();
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    bool movable() const;
    bool startsDrag(const Touch& touch) const;
    void takeTouch(const Touch& touch);
    /// Where the content goes for a move, under a rule that does not stretch.
    double followed(const Touch& touch) const;
    void settle(const Touch& touch);
    /// Within the resting range, by the rule's order of its bounds.
    double held(double offset) const;
    void fling(const Touch& touch);
    void glide(double dt);
    void place(double offset);

    Axis axis_;
    Node& content_;
    TouchListener& listener_;
    double length_ = 0;
    double offset_ = 0;
    double velocity_ = 0;
    double draggedThisFrame_ = 0;
    bool held_ = false;
    bool dragging_ = false;
    bool captured_ = false;
    ScrollRule rule_;
    // Where the drag began, in the offset and on the screen.
    double origin_ = 0;
    Vec2 originPoint_;
    // The finger's place before its last move, from which the release measures its last step.
    Vec2 beforeLastMove_;
    TaskId animation_{};
    std::function<void()> onScroll_;
    std::function<void()> onRelease_;
};

/// Pages side by side, of which one at a time comes to rest in the view. Pages count from 1.
class Pager : public NodeOf<Pager, ScrollView> {
public:
    explicit Pager(Size size, Axis axis = Axis::horizontal) : NodeOf(size, axis) {}

    /// An empty node of the view's size.
    Node& addPage();
    void clearPages();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int page() const { return page_; }
    void showPage(int page, bool animated = true);
    Pager& onPage(std::function<void(int page)> handler);

protected:
    void released(double velocity) override;

private:
    std::vector<Node*> pages_;
    int page_ = 1;
    std::function<void(int)> onPage_;
};

}  // namespace ms
