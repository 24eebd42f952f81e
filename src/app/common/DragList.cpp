#include "app/common/DragList.h"

namespace ms {

DragList::DragList(Size size, Size cell, Axis axis, int across)
    : NodeOf(size, axis), cell_(cell), across_(across), cells_(content().add<Node>()) {
    onUpdate([this](double) { keptOffset_.reset(); });
}

void DragList::clear() {
    if (!keptOffset_) keptOffset_ = offset();
    cells_->removeChildren();
    setContentLength(0);
}

void DragList::rewind() {
    keptOffset_.reset();
    scrollTo(0);
}

Node& DragList::nextCell() {
    const bool vertical = axis() == Axis::vertical;
    const int line = count() / across_;
    const int place = count() % across_;
    // The cells hang from the content's top left corner, and their block is centred across the view.
    const double margin = vertical ? (width() - across_ * cell_.width) / 2 : (height() - across_ * cell_.height) / 2;
    const Vec2 corner = vertical ? Vec2{margin + place * cell_.width, line * cell_.height}
                                 : Vec2{line * cell_.width, margin + place * cell_.height};
    const Vec2 middle = corner + cell_.center();

    setContentLength((line + 1) * (vertical ? cell_.height : cell_.width));
    cells_->setY(content().height());
    if (keptOffset_) scrollTo(*keptOffset_);
    return cells_->add<Node>().at(middle.x, -middle.y);
}

}  // namespace ms
