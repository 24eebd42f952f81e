#pragma once

#include "engine/scene/Node.h"

namespace ms {

enum class Axis { horizontal, vertical };

/// A clipped window on longer content that is dragged, flung, and bounces at its ends. Controls inside it work as
/// usual until the finger has clearly moved along its axis. Anchored at its lower left corner.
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
    /// Goes there at once, or over that many seconds.
    void scrollTo(double offset, double seconds = 0);
    /// Scrolls just enough to show a descendant of the content.
    void reveal(const Node& node);
    ScrollView& onScroll(std::function<void()> handler);
    void setScrollEnabled(bool enabled) { listener_.enabled = enabled; }
    /// Stops hard at its ends and stays where the finger lets go: no stretch, bounce or glide.
    void setHardEnds(bool hard) { hardEnds_ = hard; }
    /// How far the finger travels along the axis before the content follows it.
    void setDragThreshold(double distance) { dragThreshold_ = distance; }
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
    void touchMoved(const Touch& touch);
    void touchEnded();
    void glide(double dt);
    void place(double offset);

    Axis axis_;
    Node& content_;
    TouchListener& listener_;
    double offset_ = 0;
    double velocity_ = 0;
    double draggedThisFrame_ = 0;
    bool held_ = false;
    bool dragging_ = false;
    bool hardEnds_ = false;
    double dragThreshold_;
    TaskId animation_{};
    std::function<void()> onScroll_;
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
