#pragma once

#include <array>
#include <optional>

#include "app/core/GameScene.h"
#include "app/db/Kinds.h"
#include "app/rules/ShipGrowth.h"

namespace ms {

class Bar;
class Button;
class DragList;
class GoodsIco;
class Label;
class PriceTag;
struct MaterialStack;

/// Levels one unit of the mothership by feeding it materials. The grid on the left lists the stacks; three slots on
/// the right hold what is fed. The slots hold counts, never the stacks themselves, so the record only changes when
/// the server has taken the materials.
class PartsUpgradeScene final : public GameScene {
public:
    static constexpr const char* kName = "PartsUpgradeScene";
    static constexpr std::size_t kSlots = 3;

    PartsUpgradeScene(MyApp& app, PartKind part);

private:
    struct Fed {
        int stackIndex = 0;
        int materialId = 0;
        int count = 0;
    };

    void buildGrid();
    void buildPanel(Node& panel);
    void buildSlots(Node& panel);
    void tappedCell(std::size_t cell);
    void tappedSlot(std::size_t slot);
    void place(std::size_t slot, Fed fed);
    void autoAdd();
    void upgrade();
    void upgraded(int fromLevel);
    void stepLevel(int from, int to);
    void playLevelUp(std::function<void()> then);
    /// Decides from the record whether a stage gate blocks the unit; the slots do not change that until the next
    /// upgrade.
    void layOut();
    /// Draws everything on the right from the record and the slots.
    void refresh();
    void refreshSlots();

    const MaterialStack* stackAt(int stackIndex) const;
    PublicMethod::FeedTotal fedTotal() const;

    PartKind part_;
    std::array<std::optional<Fed>, kSlots> slots_;
    bool sending_ = false;

    struct Cell {
        Handle<GoodsIco> icon;
        int stackIndex = 0;
    };
    std::vector<Cell> cells_;
    Handle<DragList> grid_;
    std::array<Handle<Node>, kSlots> slotNodes_;
    Handle<Label> nowLevel_, nextLevel_, blocked_, nowStat_, nextStat_, increase_;
    Handle<Bar> expBar_;
    Handle<PriceTag> cost_;
    Handle<Button> autoButton_, upgradeButton_, goldButton_;
};

}  // namespace ms
