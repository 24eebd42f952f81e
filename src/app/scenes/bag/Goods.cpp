#include "app/scenes/bag/Goods.h"

#include <algorithm>

#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/rules/Bag.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/User.h"

namespace ms {

std::vector<const EquipItem*> equipOrder(const User& user, const Database& database, bool leaveOutWorn) {
    std::vector<const EquipItem*> items;
    for (const EquipItem& item : user.gunEquip) {
        if (!database.equip.contains(item.equipCode)) continue;
        if (!leaveOutWorn || !PublicMethod::judgeIsEquip(user, item)) items.push_back(&item);
    }
    const auto key = [&](const EquipItem* item) {
        return std::tuple{!PublicMethod::judgeIsEquip(user, *item), -database.equip.at(item->equipCode).star,
                          -item->equipLv, item->index};
    };
    std::ranges::sort(items, {}, key);
    return items;
}

std::vector<const MaterialStack*> materialOrder(const User& user, const Database& database) {
    std::vector<const MaterialStack*> stacks;
    for (const MaterialStack& stack : user.material) {
        if (database.material.findById(stack.materialId)) stacks.push_back(&stack);
    }
    const auto key = [&](const MaterialStack* stack) {
        return std::tuple{-database.material.atId(stack->materialId).star, -stack->materialNum, stack->index};
    };
    std::ranges::sort(stacks, {}, key);
    return stacks;
}

Goods::Goods(MyApp& app, GoodsKind kind, Mode mode)
    : app_(app), kind_(kind), mode_(mode), list_(add<DragList>(kWindow, kCell, Axis::vertical, 4).named("goods")) {
    build();
}

void Goods::build() {
    list_.clear();
    cells_.clear();
    sellmoney_ = 0;
    const User& user = app_.user();
    const GoodsStyle style{.name = true, .amount = GoodsAmount::several};
    if (kind_ == GoodsKind::equipment) {
        for (const EquipItem* item : equipOrder(user, app_.db(), mode_ == Mode::sell)) {
            addCell(list_.append<GoodsIco>(app_, *item, style), item->index, 1);
        }
    } else {
        for (const MaterialStack* stack : materialOrder(user, app_.db())) {
            addCell(list_.append<GoodsIco>(app_, *stack, style), stack->materialId, stack->materialNum);
        }
    }
}

GoodsIco& Goods::addCell(GoodsIco& icon, int index, int count) {
    const std::size_t position = cells_.size();
    icon.named("cell" + std::to_string(position + 1));
    icon.showPick(mode_ == Mode::sell);
    icon.onTap([this, position] { tapped(position); });
    cells_.push_back({icon, index, count});
    return icon;
}

void Goods::tapped(std::size_t position) {
    Pick& cell = cells_.at(position);
    if (mode_ == Mode::sell) {
        pick(cell, !cell.picked);
        playSound("bag", "sell");
        if (onPicksChanged) onPicksChanged();
        return;
    }
    playSound("bag", "clickEquip");
    for (Pick& other : cells_) other.icon->select(&other == &cell);
    if (onDetail) onDetail(cell);
}

void Goods::pick(Pick& cell, bool picked) {
    if (cell.picked == picked) return;
    cell.picked = picked;
    const int amount = cell.icon->sellmoney() * cell.count;
    sellmoney_ += picked ? amount : -amount;
    cell.icon->showPick(true, picked);
}

void Goods::choiceState(bool all) {
    for (Pick& cell : cells_) pick(cell, all);
    if (onPicksChanged) onPicksChanged();
}

std::vector<int> Goods::pickedItems() const {
    std::vector<int> items;
    for (const Pick& cell : cells_) {
        if (cell.picked) items.push_back(cell.index);
    }
    return items;
}

std::vector<GoodsCount> Goods::pickedStacks() const {
    std::vector<GoodsCount> stacks;
    for (const Pick& cell : cells_) {
        if (cell.picked) stacks.push_back({cell.index, cell.count});
    }
    return stacks;
}

void Goods::updataGoods() {
    build();
    if (onPicksChanged) onPicksChanged();
}

}  // namespace ms
