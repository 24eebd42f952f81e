#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/common/DragList.h"
#include "app/net/messages/Records.h"

namespace ms {

class Database;
class GoodsIco;
class MyApp;
struct EquipItem;
struct MaterialStack;
struct User;

enum class GoodsKind { equipment = 1, material };

/// Worn items first, then by star, level and index; the bag's own order.
std::vector<const EquipItem*> equipOrder(const User& user, const Database& database, bool leaveOutWorn = false);
/// By star, then the larger stack, then index.
std::vector<const MaterialStack*> materialOrder(const User& user, const Database& database);

/// The bag's grid: four cells to a row of the player's items or material stacks. In browse mode a tap shows a
/// cell's details through `onDetail`; in sell mode a tap on a cell's pick box picks the cell, or unpicks it, and the
/// grid adds up the price. Bars at the window's edges tell of rows scrolled out of it.
class Goods : public NodeOf<Goods> {
public:
    enum class Mode { browse, sell };
    static constexpr Size kWindow{700, 310};
    static constexpr Size kCell{137, 175};

    /// Sell mode leaves out the items that a general wears.
    Goods(MyApp& app, GoodsKind kind, Mode mode);

    struct Pick {
        Handle<GoodsIco> icon;
        int index = 0;  ///< the item's, or the stack's material id
        int count = 1;  ///< a stack sells whole
        bool picked = false;
    };

    std::function<void(const Pick&)> onDetail;
    /// After every change of the picks.
    std::function<void()> onPicksChanged;

    /// Picks every cell, or none.
    void choiceState(bool all);
    int sellmoney() const { return sellmoney_; }
    /// The picked items' indexes.
    std::vector<int> pickedItems() const;
    /// The picked stacks, each whole.
    std::vector<GoodsCount> pickedStacks() const;
    /// Rebuilds the cells from the bag, as the server has changed it; picks are dropped.
    void updataGoods();

private:
    void build();
    GoodsIco& addCell(GoodsIco& icon, int index, int count);
    void tapped(std::size_t cell);
    void pick(Pick& cell, bool picked);
    void showHints();

    MyApp& app_;
    GoodsKind kind_;
    Mode mode_;
    DragList& list_;
    std::vector<Pick> cells_;
    /// The cell whose details show; a second tap on it opens nothing new.
    std::optional<std::size_t> selected_;
    Handle<Node> lowerHint_;
    Handle<Node> upperHint_;
    int sellmoney_ = 0;
};

}  // namespace ms
