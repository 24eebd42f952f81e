#pragma once

#include <functional>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/scene/Handle.h"

namespace ms {

class Button;
class ClipNode;
class Node;
class PageDots;
struct Touch;

/// Pages that slide through a clipped window one at a time, by a swipe across the screen or by the arrows beside
/// the window, with a dot for each page. The scene builds each page; the slider places, slides and swaps them.
class PageSlider {
public:
    struct Layout {
        /// The window in screen coordinates; a page slides by its width.
        Rect window;
        /// The middle of the dots' row, unless `dotsCorner` gives its lower left corner for so many pages.
        Vec2 dotsAt;
        std::function<Vec2(int pageCount)> dotsCorner;
        /// How far the arrows stand in from the screen's edges.
        double arrowInset;
        /// Their height on the screen; the window's middle when none.
        std::optional<double> arrowY;
        /// Whether a swipe that turns the page plays the arrows' sound too.
        bool swipeSound = true;
    };
    /// Adds page `page` to the window and returns it; `slides` says whether it slides in or simply appears.
    using MakePage = std::function<Node&(ClipNode& window, int page, bool slides)>;
    /// Told when a page has come to rest: at once when it appears, after its slide when it slides.
    using Settled = std::function<void(int page)>;

    /// Adds the swipe area, the window, the dots and the arrows to `scene`.
    PageSlider(Node& scene, Layout layout, MakePage makePage, Settled settled);

    ClipNode& window() { return *window_; }
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    bool moving() const { return moving_; }
    /// The page at rest or sliding in; null before the first.
    Node* shown() const { return shown_.get(); }

    /// Drops the pages shown and shows `page` of `pageCount` in place; with no pages only the window stays.
    void reset(int pageCount, int page);
    /// Slides to `page`; ignored outside the pages or while a page is moving.
    void show(int page);
    /// Builds the page shown again where it stands, as after a change to what it shows.
    void rebuild();

private:
    void addArrows(Node& scene);
    void setArrows();
    void dragged(const Touch& touch);
    void released(const Touch& touch);
    /// Back into place after a swipe too short to turn the page.
    void settle();
    Vec2 restingPlace() const;

    Layout layout_;
    MakePage makePage_;
    Settled settled_;
    int page_ = 1;
    int pageCount_ = 0;
    bool moving_ = false;
    Handle<ClipNode> window_;
    Handle<Node> shown_;
    Handle<PageDots> dots_;
    Handle<Button> left_;
    Handle<Button> right_;
};

}  // namespace ms
