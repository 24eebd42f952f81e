#pragma once

#include <functional>

#include "app/common/Panel.h"

namespace ms {

class Label;
class MyApp;
struct MaterialStack;

/// Chooses how many units of a stack go into a feed slot: a slider from 1 to the owned count.
class FeedCountPopup final : public NodeOf<FeedCountPopup, Panel> {
public:
    /// `onPut` gets the chosen count; closing the popup changes nothing.
    FeedCountPopup(MyApp& app, const MaterialStack& stack, int count, std::function<void(int)> onPut);

private:
    void setCount(double percentage);

    int owned_;
    int count_;
    Label* countLabel_ = nullptr;
};

}  // namespace ms
