/*
 * Lines up check boxes so that at most one is drawn as chosen, and builds the page dots from the
 * same class. A touch and a call from code both pass through `selectItem`, which redraws the
 * items, stores the position and then tells the listener. Positions start at 1, and 0 means no
 * choice. Adding an item or changing margins lays out the whole line again.
 */
#include "app/common/Tab.h"

#include <utility>

#include "app/common/Style.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Label.h"

namespace ms {

Tab::Tab(Listener listener, Axis axis, double gap) : listener_(std::move(listener)), axis_(axis), gap_(gap) {}

CheckBox& Tab::addItem(CheckBoxImages images) {
    const int position = getItemCount() + 1;
    CheckBox& box = add<CheckBox>(std::move(images)).named(fmt::format("tab{}", position));
    // The box's own new state is ignored: `selectItem` redraws them all, so touching the chosen
    // item leaves it chosen.
    box.onToggle([this, position](bool) { selectItem(position); });
    if (tapTravel_) box.tapsWithin(*tapTravel_);
    items_.push_back({&box});
    layOut();
    return box;
}

CheckBox& Tab::addCaption(const std::string& caption, Size size) {
    CheckBox& box = addItem({}).sized(size.width, size.height);
    NineSlice& face = box.add<NineSlice>("data/kit/tab_off.png", size).at(box.center());
    Label& label = box.add<Label>(caption, style::caption.colored(style::grey)).at(box.center());
    // The captured references are children of the box, so the dress must not be run once they are
    // removed from it.
    items_.back().dress = [&face, &label](bool selected) {
        face.setPicture(selected ? "data/kit/tab_on.png" : "data/kit/tab_off.png");
        label.setTextColor(selected ? style::cream : style::grey);
    };
    // `addItem` laid the line out before this box had its size, so it has to be done again.
    layOut();
    return box;
}

CheckBox& Tab::addCaption(const std::string& caption, Size size, TabEmphasis emphasis) {
    CheckBox& box = addCaption(caption, size);
    Label* label = nullptr;
    for (Node* child : box.children()) {
        if (auto* found = dynamic_cast<Label*>(child)) label = found;
    }
    // The plain dress is wrapped, not replaced: it still swaps the picture, then the full style
    // sets the caption's size. Nothing is applied until the next `drawSelected`, so a new tab
    // first has the plain look.
    auto plain = std::move(items_.back().dress);
    items_.back().dress = [plain, label, &box, emphasis](bool selected) {
        plain(selected);
        if (label)
            label->setStyle(style::caption.sized(selected ? emphasis.chosenCaptionSize : emphasis.captionSize)
                                .colored(selected ? style::cream : style::grey));
        box.setScale(selected ? 1 : emphasis.otherScale);
    };
    return box;
}

void Tab::selectItem(int position) {
    if (!findNth(items_, position)) position = 0;
    drawSelected(position);
    const int last = std::exchange(curSelected_, position);
    // The new position is stored before the call, so a listener that reads `curSelected` gets it.
    // With three items and the second chosen, `selectItem(5)` reports 0 and 2.
    if ((last != position || repeats_) && listener_) listener_(position, last);
}

void Tab::drawSelected(int position) {
    for (int i = 1; i <= getItemCount(); ++i) {
        const Item& item = nth(items_, i);
        item.box->setSelected(i == position);
        if (item.dress) item.dress(i == position);
    }
}

CheckBox& Tab::getItem(int position) {
    return *nth(items_, position).box;
}

Tab& Tab::tapsWithin(double travel) {
    tapTravel_ = travel;
    for (Item& item : items_) item.box->tapsWithin(travel);
    return *this;
}

Tab& Tab::setLayoutMargin(double top, double right, double bottom, double left) {
    // The parameters run clockwise from the top, but `Insets` is filled from the left, hence the
    // changed order.
    for (Item& item : items_) item.margin = {left, top, right, bottom};
    layOut();
    return *this;
}

void Tab::layOut() {
    const bool horizontal = axis_ == Axis::horizontal;
    const auto outer = [](const Item& item) {
        return Size{item.margin.left + item.box->width() + item.margin.right,
                    item.margin.top + item.box->height() + item.margin.bottom};
    };
    // Starting one gap short cancels the gap added after the last item: three items 100 long with
    // a gap of 10 give 320.
    double length = -gap_;
    double breadth = 0;
    for (const Item& item : items_) {
        length += (horizontal ? outer(item).width : outer(item).height) + gap_;
        breadth = std::max(breadth, horizontal ? outer(item).height : outer(item).width);
    }
    setSize(horizontal ? Size{length, breadth} : Size{breadth, length});

    // Starts at the upper left corner, with y pointing up. Two unmargined items 40 high in a
    // vertical line with a gap of 10 make a height of 90 and have their centres at 70 and 20.
    Vec2 corner{0, height()};
    for (const Item& item : items_) {
        const Vec2 half = item.box->center();
        item.box->at(corner + Vec2{item.margin.left + half.x, -item.margin.top - half.y});
        corner += horizontal ? Vec2{outer(item).width + gap_, 0} : Vec2{0, -outer(item).height - gap_};
    }
}

void PageDots::show(int page, int pageCount, Vec2 corner) {
    constexpr double kGap = 10;
    // The row is built anew on each call, so the page count may change freely between calls.
    removeChildren();
    Tab& dots = add<Tab>(nullptr, Axis::horizontal, kGap).anchored(corner);
    for (int i = 0; i < pageCount; ++i) {
        // These boxes only display: they take no touch and the tab has no listener, so the lit dot
        // changes through `show` alone.
        dots.addItem({"data/common/page1.png", "data/common/page2.png"}).named("").setTouchable(false);
    }
    dots.selectItem(page);
}

}  // namespace ms
