#pragma once

#include <functional>
#include <optional>

#include "app/scenes/shared/HeroIcon.h"
#include "app/user/Loadout.h"
#include "engine/nodes/Shapes.h"

namespace ms {

class MyApp;

/// Where a general dragged out of the roster can be dropped: the lineup panel.
class HeroDropTarget {
public:
    struct Placed {
        Seat seat;
        std::optional<Hero> displaced;
    };

    /// Nothing when the general could not be placed there.
    virtual std::optional<Placed> onDragEnd(const HeroIcon& ghost, Vec2 at) = 0;

protected:
    ~HeroDropTarget() = default;
};

/// The scrolling grid of every general the player owns, most stars first. In the lineup's mode a general is dragged
/// out onto a seat and a seated one is shown marked; in the picker's mode a tap marks or unmarks a general.
class HeroBag final : public NodeOf<HeroBag> {
public:
    enum class Mode { team, heroSelect };
    /// In the picker's mode: a general was marked (true) or unmarked.
    using PickListener = std::function<void(const Hero&, bool marked)>;

    HeroBag(MyApp& app, Mode mode, PickListener onPick = {});

    /// Makes the slots anew from the roster, keeping the scroll where it can.
    void build();
    void checkHero(int heroIndex, bool checked);
    /// The marked generals' indices, in the grid's order.
    std::vector<int> checkedIndices() const;
    /// Unmarks the old lineup unless it is the very same list, marks the new one, and cancels a drag.
    void setTeamIndex(const Lineup& old, const Lineup& current);
    /// A general dragged out of a seat came back to the roster.
    void onDragEnd(const HeroIcon& ghost);

    HeroDropTarget* rightNode = nullptr;
    int slotCount() const { return static_cast<int>(slots_.size()); }

    struct Geometry;

private:
    struct Slot {
        Handle<HeroIcon> icon;
        int k = 0;
    };

    void onEnter() override;
    const Geometry& geometry() const;
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    void startDrag(const Slot& slot, Vec2 at);
    void endDrag(Vec2 at);
    void cancelDrag();
    void tap(const Touch& touch);
    /// The slot whose icon holds the point, or null.
    Slot* slotAt(Vec2 scenePoint);
    /// The slot of the grid's cell under the point, by rows and columns alone, or null.
    Slot* cellAt(Vec2 scenePoint);
    void scrollTo(double offset);
    void layOut();
    void updateArrows(double dt);

    MyApp& app_;
    Mode mode_;
    PickListener onPick_;
    ClipNode& window_;
    Node& content_;
    Node& upper_;
    Node& lower_;
    std::vector<Slot> slots_;
    Handle<HeroIcon> drag_;
    bool scrolling_ = false;
    double offset_ = 0;
    double scrollStart_ = 0;
    double blink_ = 0;
};

}  // namespace ms
