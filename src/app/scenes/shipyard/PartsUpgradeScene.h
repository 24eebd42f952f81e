#pragma once

#include <array>
#include <optional>

#include "app/core/GameScene.h"
#include "app/db/Kinds.h"
#include "app/rules/ShipGrowth.h"
#include "engine/scene/Touch.h"

namespace ms {

class Bar;
class Button;
class Goods;
class GoodsIco;
class Label;
class Sprite;
struct MaterialStack;

namespace shipyard {
class LevelRow;
}

/// Levels one unit of the mothership by feeding it materials. The grid on the left lists the stacks; three slots on
/// the right hold what is fed. The slots hold counts, never the stacks themselves, so the record only changes when
/// the server has taken the materials.
class PartsUpgradeScene final : public GameScene {
public:
    static constexpr const char* kName = "PartsUpgradeScene";
    static constexpr std::size_t kSlots = 3;

    PartsUpgradeScene(MyApp& app, PartKind part);
    bool exitsOnBackKey() const override { return true; }

private:
    struct Fed {
        int stackIndex = 0;
        int materialId = 0;
        int count = 0;
    };

    /// A touch that began on an unticked cell or a filled slot, and may become a drag.
    struct Lift {
        std::optional<std::size_t> cell;
        std::optional<std::size_t> slot;  ///< the slot the stack was lifted out of
        Fed fed;
    };

    void buildGrid();
    void listenToCells();
    /// The tutorial's step, asked for again after each touch on it.
    void newbieShow();
    TouchListener dragListener(std::function<bool(const Touch&)> began);
    bool cellBegan(std::size_t cell, const Touch& touch);
    bool slotBegan(std::size_t slot, const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled();
    void showDragIcon(const Fed& fed, bool badge, Vec2 at);
    void dropFromGrid(const Fed& fed, Vec2 at);
    void releaseFromSlot(const Lift& lift, const Touch& touch);
    void removeDragIcon();
    std::optional<std::size_t> slotAt(Vec2 at) const;
    void buildPanel(Node& panel);
    void buildButtons(Node& layer);
    void buildSlots(Node& panel);
    void tappedCell(std::size_t cell);
    void tappedSlot(std::size_t slot);
    void place(std::size_t slot, Fed fed);
    void autoAdd();
    void upgrade();
    void upgraded(int fromLevel);
    /// One step of the success display, from level `from`; the first step flashes even when no level was gained.
    void showStep(int from, bool first);
    void playLevelUp(std::function<void()> then);
    /// Decides from the record whether a stage gate blocks the unit; the slots do not change that until the next
    /// upgrade.
    void layOut();
    /// Draws everything on the right from the record and the slots.
    void refresh();
    /// Redraws what the slots decide, and leaves the levels and stat lines on the left as they are.
    void checkSlot();
    void refreshSlots();

    const MaterialStack* stackAt(int stackIndex) const;
    PublicMethod::FeedOutcome fedOutcome() const;
    /// The level that the right display shows, and whose gate decides the panel's state.
    int levelAfterFeeding() const;

    PartKind part_;
    std::array<std::optional<Fed>, kSlots> slots_;
    bool sending_ = false;
    std::optional<Lift> lift_;
    Handle<GoodsIco> dragIcon_;

    Handle<Node> gridPlace_;
    Handle<Goods> grid_;
    std::array<Handle<Node>, kSlots> slotNodes_;
    Handle<Sprite> nowIcon_, blocked_, upArrow_;
    Handle<shipyard::LevelRow> nowLevel_, nextLevel_;
    Handle<Label> blockedText_, nowStat_, nextStat_, increase_, cost_;
    Handle<Node> costLine_;
    Handle<Bar> expBar_;
    Handle<Button> autoButton_, upgradeButton_, goldButton_;
};

}  // namespace ms
