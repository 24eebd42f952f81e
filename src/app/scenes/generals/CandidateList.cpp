/*
 * Lists the given items in a scrolling grid, or a line of text when there are none, and reports
 * the tapped item by its index.
 */
#include "app/scenes/generals/CandidateList.h"

#include "app/common/DragList.h"
#include "app/common/Style.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/Possessions.h"

namespace ms {
namespace {

constexpr Size kSize{700, 440};
constexpr Size kCell{150, 170};

}  // namespace

CandidateList::CandidateList(MyApp& app, const std::vector<const EquipItem*>& items, std::function<void(int)> onPick) {
    named("candidates");
    addFrame("可穿戴的装备", kSize);
    if (items.empty()) {
        add<Label>("背包里没有这个部位的装备", style::body).anchored(anchor::center);
        return;
    }
    auto& list = add<DragList>(Size{600, 340}, kCell, Axis::vertical, 4).at(-300, -200);
    for (const EquipItem* item : items) {
        // The index is copied out so that the tap doesn't rely on the item's pointer still being
        // valid.
        const int itemIndex = item->index;
        list.append<GoodsIco>(app, *item, GoodsStyle{.name = true, .amount = GoodsAmount::none})
            .named("candidate")
            .onTap([this, onPick, itemIndex] {
                // The pick is handed over before closing, as this callback belongs to a cell of
                // the list that close takes away.
                onPick(itemIndex);
                close();
            });
    }
}

}  // namespace ms
