#pragma once

#include <array>
#include <functional>

#include "app/common/Panel.h"

namespace ms {

class Button;
class MyApp;
class WearEditor;

/// The five equipment slots of the shown general, and the one button beside them: one-key equip, or the class
/// advance once he wears the five items that it consumes.
class SlotBox final : public NodeOf<SlotBox, Board> {
public:
    static constexpr Size kSize{730, 130};
    static constexpr Vec2 kSceneOrigin{530, 20};

    struct Actions {
        std::function<void(int slot)> tapped;
        std::function<void()> equipBest;
        std::function<void()> classUp;
        /// The advance marker of a worn item.
        std::function<void(int itemIndex)> advance;
    };

    SlotBox(MyApp& app, int heroIndex, Actions actions);

    /// Fills the slots afresh, one after another, from what the general wears now.
    void refresh();
    /// The class advance gathers the slots' items into one point, then `onGathered` runs.
    void gather(std::function<void()> onGathered);
    bool classUpShown() const;

private:
    void fill(int slot);

    MyApp& app_;
    int heroIndex_;
    Actions actions_;
    std::array<Handle<Button>, 5> slots_;
    std::array<Handle<Node>, 5> icons_;
    Handle<Button> equipBest_;
    Handle<Button> classUp_;
};

}  // namespace ms
