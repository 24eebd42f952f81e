#include "app/scenes/bag/Goods.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/ItemRows.h"
#include "app/rules/Bag.h"
#include "app/scenes/shared/GoodsDetail.h"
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
    std::ranges::sort(items, {}, [&](const EquipItem* item) { return PublicMethod::equipRank(user, database, *item); });
    return items;
}

std::vector<const MaterialStack*> materialOrder(const User& user, const Database& database) {
    std::vector<const MaterialStack*> stacks;
    for (const MaterialStack& stack : user.material) {
        if (database.material.findById(stack.materialId)) stacks.push_back(&stack);
    }
    std::ranges::sort(stacks, {},
                      [&](const MaterialStack* stack) { return PublicMethod::materialRank(database, *stack); });
    return stacks;
}

namespace {

constexpr double kScrollThreshold = 20;
/// The last row comes to rest this far short of the window's bottom.
constexpr double kShortOfLastRow = 10;
constexpr const char* kHint = "data/common/downHit.png";
constexpr Size kHintSize{570, 46};
constexpr double kHintsX = 350;
/// Cell 1's anchor stands this far right of the window's left edge, beside half a cell, and this far below its top.
constexpr double kFirstCellInset = 35;
constexpr double kFirstCellDrop = 73;
/// A cell's frame spans 40 px left to 67 px right of its anchor and 67 px below to 40 px above it.
constexpr double kFrameFromAnchor = (67 - 40) / 2.0;
constexpr Size kFrame{40 + 67, 40 + 67};
/// The window's clip starts this far above its node; a pick counts when lifted between this far above the node and
/// the window's height above that, judged on the screen.
constexpr double kWindowAboveNode = 13;
constexpr double kPickBandAboveNode = 50;

}  // namespace

Goods::Goods(MyApp& app, GoodsKind kind, Mode mode, const Layout& layout, int nameSize)
    : app_(app),
      kind_(kind),
      layout_(layout),
      mode_(mode),
      nameSize_(nameSize),
      list_(add<DragList>(layout.window, layout.cell, Axis::vertical, kColumns).named("goods").at(layout.windowAt)) {
    // The box follows the finger's whole travel without limits, and is put back between its ends when it lets go.
    list_.setRule({.dragThreshold = kScrollThreshold,
                   .start = ScrollRule::Start::eitherAxis,
                   .scrollsAbove = layout.window.height,
                   .whileMoving = ScrollRule::Hold::free,
                   .follow = ScrollRule::Follow::fromPress,
                   .onRelease = ScrollRule::Rest::clamp,
                   .staysIfLiftedNear = false,
                   .restsPastEnd = -kShortOfLastRow,
                   // A pick mark goes on seeing its touch while the box scrolls.
                   .takesTouch = mode != Mode::sell,
                   .stillContentTakesTouch = false});
    list_.setFirstCell({kFirstCellInset + layout.cell.width / 2 + kFrameFromAnchor, kFirstCellDrop + kFrameFromAnchor});
    lowerHint_ = add<NineSlice>(kHint, kHintSize).named("lowerHint").at(kHintsX, layout.lowerHintY).atZ(1);
    upperHint_ = add<NineSlice>(kHint, kHintSize).named("upperHint").at(kHintsX, layout.upperHintY).atZ(1);
    // The bars are set when a scroll lets go, not while it moves.
    list_.onRelease([this] { showHints(); });
    build();
}

void Goods::showHints() {
    constexpr double kSlack = 1;
    // Rows lie out of sight while the box is short of where it comes to rest at either end.
    lowerHint_->setVisible(list_.offset() < list_.highest() - kSlack);
    upperHint_->setVisible(list_.offset() > list_.lowest() + kSlack);
}

void Goods::build() {
    const User& user = app_.user();
    if (kind_ == GoodsKind::equipment) {
        app_.record().sortEquipment();
        fill(equipOrder(user, app_.db(), mode_ == Mode::sell), {});
    } else {
        app_.record().sortMaterials();
        fill({}, materialOrder(user, app_.db()));
    }
}

void Goods::fill(const std::vector<const EquipItem*>& items, const std::vector<const MaterialStack*>& stacks) {
    list_.clear();
    cells_.clear();
    selected_.reset();
    sellmoney_ = 0;
    // A stack shows its count, also of one; a piece of equipment none.
    const GoodsStyle style{.name = true, .nameSize = nameSize_};
    for (const EquipItem* item : items)
        addCell(list_.append<GoodsIco>(app_, *item, style), item->index, 1, item->index);
    for (const MaterialStack* stack : stacks) {
        addCell(list_.append<GoodsIco>(app_, *stack, style), stack->materialId, stack->materialNum, stack->index);
    }
    // The box is as high as its rows, whatever the first cell's place.
    const int rows = (static_cast<int>(cells_.size()) + kColumns - 1) / kColumns;
    list_.setLength(rows * layout_.cell.height);
    showHints();
}

GoodsIco& Goods::addCell(GoodsIco& icon, int index, int count, int record) {
    const std::size_t position = cells_.size();
    icon.named("cell" + std::to_string(position + 1));
    // A dragging host takes the cells' touches itself.
    if (mode_ == Mode::sell) {
        icon.showPick(true, false, picker(position));
    } else if (mode_ == Mode::browse) {
        // Unless the box scrolled, a release is a tap on the frame pressed, wherever the finger lifts.
        icon.add<Control>(kFrame)
            .named("frame")
            .at(icon.center())
            .tapsWithin(std::numeric_limits<double>::infinity())
            .onTap([this, position] { tapped(position); });
    }
    cells_.push_back({.icon = icon, .index = index, .count = count, .record = record});
    return icon;
}

void Goods::showDetail(std::size_t position) {
    Pick& cell = cells_.at(position);
    playSound("bag", "clickEquip");
    if (selected_ == position) return;
    selected_ = position;
    for (Pick& other : cells_) other.icon->select(&other == &cell);
    const Reward& item = cell.icon->reward();
    const EquipItem* owned = kind_ == GoodsKind::equipment ? app_.user().findItem(cell.record) : nullptr;
    GoodsDetail& detail = owned ? showGoodsDetail(app_, *owned) : showGoodsDetail(app_, item);
    detail.onClose([this, icon = cell.icon] {
        if (icon) icon->select(false);
        selected_.reset();
    });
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
    cell.icon->showPick(true, picked, picker(position));
}

std::function<void(Vec2)> Goods::picker(std::size_t position) {
    const double bottom = layout_.windowAt.y - kWindowAboveNode + kPickBandAboveNode;
    const double top = bottom + layout_.window.height;
    return [this, position, bottom, top](Vec2 lift) {
        if (lift.y >= bottom && lift.y <= top) tapped(position);
    };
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
    // Cells whose record is gone leave and the rest close up in their order; records that joined since get no cell.
    const User& user = app_.user();
    std::vector<const EquipItem*> items;
    std::vector<const MaterialStack*> stacks;
    for (const Pick& cell : cells_) {
        if (kind_ == GoodsKind::equipment) {
            if (const EquipItem* item = user.findItem(cell.record)) items.push_back(item);
            continue;
        }
        const auto stack = std::ranges::find_if(user.material, [&](const MaterialStack& held) {
            return held.materialId == cell.index && held.index == cell.record;
        });
        if (stack != user.material.end()) stacks.push_back(&*stack);
    }
    const double length = list_.content().height();
    fill(items, stacks);
    // The box keeps its height.
    list_.setContentLength(length);
    if (onPicksChanged) onPicksChanged();
}

}  // namespace ms
