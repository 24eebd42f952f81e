#pragma once

#include <functional>

#include "app/common/Panel.h"

namespace ms {

class Label;
class MyApp;
class NineSlice;
class Sprite;
struct MaterialStack;

/// Chooses how many units of a stack go into a feed slot: a knob dragged along a track from 1 to the owned count.
class FeedCountPopup final : public NodeOf<FeedCountPopup, Panel> {
public:
    /// Shows it in a dialog a little below the centre of the screen, with the put-in button and the dialog's close
    /// button. `onPut` gets the chosen count; closing changes nothing.
    static FeedCountPopup& open(MyApp& app, const MaterialStack& stack, int count, std::function<void(int)> onPut);

    FeedCountPopup(MyApp& app, const MaterialStack& stack, int count);

private:
    void buildSlider();
    /// Puts the knob at `x` of the panel, kept on the track, and takes the count it points at.
    void slideTo(double x);

    int owned_;
    int count_;
    Handle<Sprite> knob_;
    Handle<Label> countLabel_;
    Handle<NineSlice> fill_;
};

}  // namespace ms
