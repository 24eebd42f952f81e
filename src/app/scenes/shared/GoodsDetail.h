#pragma once

#include "app/common/Dialog.h"
#include "app/common/Panel.h"
#include "app/db/Reward.h"

namespace ms {

class GoodsIco;
class MyApp;
struct EquipItem;

namespace db {
struct Equip;
}

/// Describes one item: its name, picture, properties or source, description, price and what advancing it costs.
/// Its children count from the middle of the card, which is `kSize`; the advance strip hangs below that.
class GoodsDetail : public NodeOf<GoodsDetail, Panel> {
public:
    static constexpr Size kSize{386, 370};
    /// Where its dialog stands: 45 below the middle of the screen.
    static constexpr Vec2 kDialogAt{screen::cx, screen::cy - 45};

    /// An item that is not owned; a material shows what the player has of it over the reward's amount.
    GoodsDetail(MyApp& app, const Reward& item, bool showCost = true);
    /// At the item's level, and with the talent's share while it is worn.
    GoodsDetail(MyApp& app, const EquipItem& item, bool showCost = true);

    /// The advance recipe: the strip centred at `stripY` of `parent`, its title above it, and a cell per cost.
    static void addAdvanceStrip(MyApp& app, Node& parent, const db::Equip& row, double stripY);

private:
    void describeEquipment(const EquipItem& item, bool showCost);
    void describeMaterial(const Reward& item);
    /// What both kinds show; null for an unknown item.
    GoodsIco* addCard(const Reward& item);
    void addAdvance(const db::Equip& row, bool showCost);

    MyApp& app_;
};

/// What a screen adds to the detail's dialog: buttons of its own, what they do, and the dialog's depth.
struct GoodsDetailButtons {
    std::vector<DialogButton> buttons;
    std::function<void(int tag)> listener;
    int z = 99999;
};

/// The panel in a frameless dialog of its size, with its close button, dimmed at 178 and 45 below the middle.
Dialog& showGoodsDetail(MyApp& app, std::unique_ptr<GoodsDetail> panel, GoodsDetailButtons extra = {});
GoodsDetail& showGoodsDetail(MyApp& app, const Reward& item, bool showCost = true);
GoodsDetail& showGoodsDetail(MyApp& app, const EquipItem& item, bool showCost = true);

}  // namespace ms
