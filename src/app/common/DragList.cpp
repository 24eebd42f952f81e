/*
 * Places equal cells line by line in a scroll view, with optional bands between them. Cells and
 * bands are children of one node, `cells_`, pinned to the content's top, so positions run
 * downwards as negative y. The counters describe where the cells after the last band begin, and
 * `clear()` resets them together.
 */
#include "app/common/DragList.h"

namespace ms {

DragList::DragList(Size size, Size cell, Axis axis, int across)
    : NodeOf(size, axis), cell_(cell), across_(across), cells_(content().add<Node>()) {
    onUpdate([this](double) { keptOffset_.reset(); });
}

void DragList::clear() {
    // A second `clear()` in the same frame keeps the first offset, read before the content was
    // emptied.
    if (!keptOffset_) keptOffset_ = offset();
    cells_->removeChildren();
    bands_ = 0;
    gaps_ = 0;
    itemsBefore_ = 0;
    linesBefore_ = 0;
    setContentLength(0);
}

Node& DragList::addGap(double length) {
    const bool vertical = axis() == Axis::vertical;
    const double pitch = vertical ? cell_.height : cell_.width;
    // Rounds up, so a line begun counts as full: four items in three columns take two lines. With
    // cells 100 high, a band of 40 then spans 200 to 240, and the next item starts at 240.
    linesBefore_ += (count() - itemsBefore_ + across_ - 1) / across_;
    itemsBefore_ = count();
    const double start = linesBefore_ * pitch + gaps_;
    gaps_ += length;
    ++bands_;
    const double across = vertical ? width() : height();
    setContentLength(start + length);
    cells_->setY(content().height());
    return cells_->add<Node>().at(vertical ? Vec2{across / 2, -(start + length / 2)}
                                           : Vec2{start + length / 2, -across / 2});
}

void DragList::setLength(double length) {
    setContentLength(length);
    cells_->setY(content().height());
}

void DragList::rewind() {
    // Without this, the next item added in the same frame would scroll back to the kept offset.
    keptOffset_.reset();
    scrollTo(0);
}

Node& DragList::nextCell() {
    const bool vertical = axis() == Axis::vertical;
    // `count()` is still the new item's index from 0 here, as its node is added last.
    const int line = linesBefore_ + (count() - itemsBefore_) / across_;
    const int place = (count() - itemsBefore_) % across_;
    // The cells hang from the content's top left corner, and their block is centred across the view.
    const double margin = vertical ? (width() - across_ * cell_.width) / 2 : (height() - across_ * cell_.height) / 2;
    const Vec2 start = firstCell_ ? *firstCell_ - cell_.center() : (vertical ? Vec2{margin, 0} : Vec2{0, margin});
    const Vec2 corner = start + (vertical ? Vec2{place * cell_.width, line * cell_.height + gaps_}
                                          : Vec2{line * cell_.width + gaps_, place * cell_.height});
    const Vec2 middle = corner + cell_.center();

    const double lead = vertical ? start.y : start.x;
    setContentLength((line + 1) * (vertical ? cell_.height : cell_.width) + gaps_ + lead);
    cells_->setY(content().height());
    // Repeated for each item, because the content grows with each one and may be too short for the
    // offset until later ones are in.
    if (keptOffset_) scrollTo(*keptOffset_);
    return cells_->add<Node>().at(middle.x, -middle.y);
}

}  // namespace ms
