#pragma once

#include "engine/widgets/ScrollView.h"

namespace ms {

/// A scrolling list or grid of equal cells, filled from the top left.
class DragList : public NodeOf<DragList, ScrollView> {
public:
    /// `across` is the number of columns of a vertical list, or of rows of a horizontal one.
    DragList(Size size, Size cell, Axis axis = Axis::vertical, int across = 1);

    /// Makes the next item, with its position at the middle of its cell.
    template <class T = Node, class... Args>
    T& append(Args&&... args) {
        T& item = nextCell().add<T>(std::forward<Args>(args)...);
        item.setAnchor(anchor::center);
        return item;
    }
    /// A band across the list, `length` deep, below the cells so far: the next item starts the line after it. Gives
    /// the band's middle, to put a heading on.
    Node& addGap(double length);
    /// The list comes back to where it was scrolled if it is filled again in the same frame.
    void clear();
    /// Makes the content that long, whatever its cells take, which still hang from its top; until the next item.
    void setLength(double length);
    /// Goes to the start, as a list that now shows something else should.
    void rewind();
    /// Puts the first cell's middle here, from the view's top left corner and downwards, instead of centring the
    /// block across the view; the others follow it at the cell's pitch.
    void setFirstCell(Vec2 middle) { firstCell_ = middle; }
    /// The items, bands left out.
    int count() const { return static_cast<int>(cells_->childCount()) - bands_; }

private:
    Node& nextCell();

    Size cell_;
    int across_;
    Handle<Node> cells_;
    std::optional<double> keptOffset_;
    std::optional<Vec2> firstCell_;
    // Where the cells after the last band begin.
    int bands_ = 0;
    double gaps_ = 0;
    int itemsBefore_ = 0;
    int linesBefore_ = 0;
};

}  // namespace ms
