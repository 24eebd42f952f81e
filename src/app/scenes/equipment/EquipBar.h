#pragma once

#include <vector>

#include "app/common/Panel.h"
#include "app/user/Possessions.h"

namespace ms {

class DragList;
class EquipHost;
class MyApp;
class WearEditor;
struct Hero;

/// Every item that may go into one slot of one general: who wears it, and how its properties compare with the item
/// in the slot when the panel opened. A tap puts it on, takes it off, or takes it over from another general.
class EquipBar final : public NodeOf<EquipBar, Panel> {
public:
    /// Where its box stands: 25 left of the middle of the screen.
    static constexpr Vec2 kAt{screen::cx - 25, screen::cy};
    /// Its own layer: the panel stands whole at once and goes with the layer.
    static constexpr ModalOptions kLayer{.z = 30, .position = kAt, .pop = false};

    EquipBar(MyApp& app, WearEditor& editor, EquipHost& host, int heroIndex, int slot);

private:
    void showRows();
    /// The shade at the foot of the list tells of candidates below it.
    void showShade();
    void addRow(const EquipItem& item);
    void addState(Node& row, const EquipItem& item);
    void tapped(int itemIndex);
    /// The other general gives the item up and gets, in the slot that it left, the item that it replaces here.
    void exchange(const Hero& other, int itemIndex);

    MyApp& app_;
    WearEditor& editor_;
    EquipHost& host_;
    int heroIndex_;
    int slot_;
    /// The comparison base for the panel's whole life.
    std::optional<EquipItem> data_;
    Handle<DragList> list_;
    Handle<Node> shade_;
    /// The item indices of the rows, in the order they were listed when the panel opened.
    std::vector<int> candidates_;
};

}  // namespace ms
