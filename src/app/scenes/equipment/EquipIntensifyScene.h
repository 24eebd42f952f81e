#pragma once

#include "app/core/GameScene.h"
#include "app/scenes/equipment/IntensifyFeed.h"

namespace ms {

class Bar;
class Button;
class DragList;
class GoodsIco;
class Label;
class GoldRow;

/// The forge: the player picks a general and one of his items, and feeds it strengthening materials, a unit a tap
/// and faster while held. What is fed shows at once and is sent in one request by the intensify button.
class EquipIntensifyScene final : public GameScene {
public:
    static constexpr const char* kName = "EquipIntensifyScene";

    explicit EquipIntensifyScene(MyApp& app);

private:
    struct Cell {
        Handle<GoodsIco> icon;
        Handle<Button> minus;
        /// From its first press below the top level until all it gave is given back.
        bool minusShown = false;
    };

    void addMaterialPanel();
    void addItemPanel();
    /// The grid from the stacks on the record; after a success the pending experience is kept, not read afresh.
    void renewalMat(bool keepPending = false);
    void choiceHero(int heroIndex);
    void showSlots();
    void selectItem(int slot);
    void press(std::size_t cell, bool down);
    void holdTick(double dt);
    /// The finger lifts on the cell.
    void released(std::size_t cell);
    void giveBack(std::size_t cell);
    void changeview();
    void showProperties(Node& panel);
    void showLevels(Node& panel);
    /// "强化等级" with the level's badge, or "未强化", and the next level.
    void addLevelPair(Node& panel, int level);
    /// A plus and the level's digits in pictures; nothing for 0.
    static Node& addLevelBadge(Node& parent, int level);
    void sendConsume();

    IntensifyFeed feed_;
    std::optional<int> heroIndex_;
    std::optional<int> itemIndex_;
    std::optional<int> slot_;
    std::vector<Cell> cells_;
    FeedHold hold_;
    std::size_t heldCell_ = 0;
    int owed_ = 0;
    std::optional<TaskId> ticking_;
    /// The item was at its top threshold when chosen.
    bool full_ = false;
    Handle<DragList> materials_;
    Handle<Node> heroPlace_;
    Handle<Node> slots_;
    Handle<Node> view_;
    Handle<Button> intensify_;
    Handle<GoldRow> gold_;
};

}  // namespace ms
