#pragma once

#include <optional>

#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ScrollView.h"

namespace ms {

/// How a tab of the kit stands out when chosen: its caption's size, and how much the others shrink, so that the
/// chosen one is larger and nothing covers it.
struct TabEmphasis {
    int captionSize = 24;
    int chosenCaptionSize = 32;
    double otherScale = 0.9;
};

/// Check boxes in a line, of which one is chosen; positions count from 1. Anchored at its lower left corner.
/// A vertical one runs from the top down.
class Tab : public NodeOf<Tab> {
public:
    /// Told the new position and the one before, 0 for none.
    using Listener = std::function<void(int selected, int last)>;

    explicit Tab(Listener listener = {}, Axis axis = Axis::horizontal, double gap = 0);

    CheckBox& addItem(CheckBoxImages images);
    /// A tab of the kit, with its caption as text.
    CheckBox& addCaption(const std::string& caption, Size size = {150, 56});
    /// The same, larger than the others while chosen.
    CheckBox& addCaption(const std::string& caption, Size size, TabEmphasis emphasis);
    /// As if touched. A position without an item clears them all and reports 0.
    void selectItem(int position);
    /// Draws that item chosen without reporting it, so that its first touch still does.
    void drawSelected(int position);
    int curSelected() const { return curSelected_; }
    CheckBox& getItem(int position);
    int getItemCount() const { return static_cast<int>(items_.size()); }
    /// Gives the items now present these margins.
    Tab& setLayoutMargin(double top, double right, double bottom, double left);
    /// A touch on the item already chosen is reported too, for lists that rebuild on it.
    /// Items now present and to come are tapped by where the finger lifts: less than `travel` from its press on
    /// both axes. Otherwise an item is tapped by a lift over it.
    Tab& tapsWithin(double travel);
    Tab& reportRepeats(bool repeats = true) {
        repeats_ = repeats;
        return *this;
    }

private:
    struct Item {
        CheckBox* box;
        Insets margin;
        /// Runs when the choice changes, for items that draw themselves.
        std::function<void(bool selected)> dress;
    };

    void layOut();

    Listener listener_;
    Axis axis_;
    double gap_;
    std::vector<Item> items_;
    int curSelected_ = 0;
    bool repeats_ = false;
    std::optional<double> tapTravel_;
};

/// One dot for each page, in a row that stands on its position by `corner`: its middle by default.
class PageDots : public NodeOf<PageDots> {
public:
    void show(int page, int pageCount, Vec2 corner = anchor::center);
};

}  // namespace ms
