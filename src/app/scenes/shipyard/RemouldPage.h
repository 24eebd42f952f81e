#pragma once

#include <functional>
#include <optional>

#include "app/db/Kinds.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace ms {

class DragList;
class MyApp;
class NumberLabel;

namespace db {
struct ShipRemould;
}

/// The window on a unit's variant tiles, 200 apart with three in view. More than three follow a drag along it and are
/// put back between their ends on release; three or fewer never move.
DragList& addVariantStrip(Node& parent);

/// The remould variants of one unit: what each adds to the unit's stat, what it costs, and the way to buy it or put
/// it in use. Drawn from the record alone, so a refusal leaves it as the record is.
class RemouldPage final : public NodeOf<RemouldPage> {
public:
    /// `onActivated` runs once a variant is in use, for the host to redraw the ship.
    /// `open` is the unit's state as the host read it when it was built.
    RemouldPage(MyApp& app, PartKind part, bool open, std::function<void()> onActivated);

    /// Draws everything again from the record, keeping the chosen variant.
    void redraw();
    /// Writes the fragment count again, as the bag has changed.
    void resetDust();

private:
    void addTile(DragList& strip, int variant);
    void addArrows(DragList& strip);
    /// What keeps a variant from being chosen, as its tile says it; empty when nothing does.
    std::string lockOf(int variant) const;
    void addComparison(int variant);
    void addControls(int variant);
    void select(int variant);
    void remould(int variant);
    void activate(int variant);

    int partIdOf(int variant) const;
    bool owns(int variant) const;
    bool isActive(int variant) const;
    /// The unit's stat under a variant; the control's share is kept as a fraction.
    double statUnder(int variant) const;

    MyApp& app_;
    PartKind part_;
    const db::ShipRemould* row_;
    bool open_;
    int chosen_ = 1;
    bool sending_ = false;
    /// A variant was put in use on this page.
    bool activatedHere_ = false;
    /// How far the variant strip is scrolled.
    double stripOffset_ = 0;
    Handle<NumberLabel> shards_;
    std::function<void()> onActivated_;
};

}  // namespace ms
