#pragma once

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
    EquipBar(MyApp& app, WearEditor& editor, EquipHost& host, int heroIndex, int slot);

private:
    void showRows();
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
};

}  // namespace ms
