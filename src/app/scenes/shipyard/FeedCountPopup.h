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
    /// `onPut` gets the chosen count; `onTakeOut`, when given, offers to empty the slot instead.
    FeedCountPopup(MyApp& app, const MaterialStack& stack, int count, std::function<void(int)> onPut,
                   std::function<void()> onTakeOut = {});

private:
    void setCount(double percentage);

    int owned_;
    int count_;
    Label* countLabel_ = nullptr;
};

}  // namespace ms
