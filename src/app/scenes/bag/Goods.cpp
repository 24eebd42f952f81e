#include "app/scenes/bag/Goods.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/rules/Bag.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/User.h"
#include "engine/nodes/Sprite.h"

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

namespace {

constexpr double kScrollThreshold = 20;
/// The last row comes to rest this far short of the window's bottom.
constexpr double kShortOfLastRow = 10;
constexpr const char* kHint = "data/common/downHit.png";

}  // namespace

Goods::Goods(MyApp& app, GoodsKind kind, Mode mode)
    : app_(app), kind_(kind), mode_(mode), list_(add<DragList>(kWindow, kCell, Axis::vertical, 4).named("goods")) {
    // The box follows the finger's whole travel without limits, and is put back between its ends when it lets go.
    list_.setRule({.dragThreshold = kScrollThreshold,
                   .start = ScrollRule::Start::eitherAxis,
                   .scrollsAbove = kWindow.height,
                   .whileMoving = ScrollRule::Hold::free,
                   .follow = ScrollRule::Follow::fromPress,
                   .onRelease = ScrollRule::Rest::clamp,
                   .staysIfLiftedNear = false,
                   .restsPastEnd = -kShortOfLastRow,
                   .stillContentTakesTouch = false});
    const double middle = kWindow.width / 2;
    lowerHint_ = add<Sprite>(kHint).named("lowerHint").at(middle, 0).atZ(1);
    upperHint_ = add<Sprite>(kHint).flipped(false, true).named("upperHint").at(middle, kWindow.height);
    upperHint_->atZ(1);
    list_.onScroll([this] { showHints(); });
    build();
}

void Goods::showHints() {
    constexpr double kSlack = 1;
    // Rows lie out of sight while the box is short of where it comes to rest at either end.
    lowerHint_->setVisible(list_.offset() < list_.highest() - kSlack);
    upperHint_->setVisible(list_.offset() > list_.lowest() + kSlack);
}

void Goods::build() {
    list_.clear();
    cells_.clear();
    selected_.reset();
    sellmoney_ = 0;
    const User& user = app_.user();
    // A stack shows its count, also of one; a piece of equipment none.
    const GoodsStyle style{.name = true, .nameSize = 20};
    if (kind_ == GoodsKind::equipment) {
        for (const EquipItem* item : equipOrder(user, app_.db(), mode_ == Mode::sell)) {
            addCell(list_.append<GoodsIco>(app_, *item, style), item->index, 1);
        }
    } else {
        for (const MaterialStack* stack : materialOrder(user, app_.db())) {
            addCell(list_.append<GoodsIco>(app_, *stack, style), stack->materialId, stack->materialNum);
        }
    }
    showHints();
}

GoodsIco& Goods::addCell(GoodsIco& icon, int index, int count) {
    const std::size_t position = cells_.size();
    icon.named("cell" + std::to_string(position + 1));
    if (mode_ == Mode::sell) {
        icon.showPick(true, false, [this, position] { tapped(position); });
    } else {
        // Unless the box scrolled, a release is a tap on the cell pressed, wherever the finger lifts.
        icon.tapsWithin(std::numeric_limits<double>::infinity()).onTap([this, position] { tapped(position); });
    }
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
    if (selected_ == position) return;
    selected_ = position;
    for (Pick& other : cells_) other.icon->select(&other == &cell);
    if (onDetail) onDetail(cell);
}

void Goods::pick(Pick& cell, bool picked) {
    if (cell.picked == picked) return;
    cell.picked = picked;
    const int amount = cell.icon->sellmoney() * cell.count;
    sellmoney_ += picked ? amount : -amount;
    const std::size_t position = static_cast<std::size_t>(&cell - cells_.data());
    cell.icon->showPick(true, picked, [this, position] { tapped(position); });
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
