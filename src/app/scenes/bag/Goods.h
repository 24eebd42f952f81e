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

/// The player's items or material stacks, four cells to a row. In the bag a tap in browse mode shows a cell's
/// details through `onDetail`, and in sell mode a tap on a cell's pick box picks the cell, or unpicks it, while the
/// grid adds up the price. Elsewhere the host drags the cells (`drag` mode) and the grid shows a tapped cell's
/// details in a dialog. Bars at the window's edges tell of rows scrolled out of it.
class Goods : public NodeOf<Goods> {
public:
    enum class Mode { browse, sell, drag };
    static constexpr int kColumns = 4;

    /// Where the window, its cells and its hint bars stand, from the grid's origin.
    struct Layout {
        Size window;
        Size cell;
        /// The window's lower left corner.
        Vec2 windowAt;
        double lowerHintY;
        double upperHintY;
    };
    /// Beside the bag's side panel.
    static constexpr Layout kHostPanel{{700, 310}, {137, 175}, {20, 93}, 90, 405};
    /// On a screen that shows details in a dialog.
    static constexpr Layout kDialog{{620, 330}, {127, 175}, {20, 95}, 97, 422};

    /// The cells' names: the bag writes them larger than the other hosts.
    static constexpr int kNameSize = 18;
    static constexpr int kBagNameSize = 20;

    /// Sorts the bag list in place. Sell mode leaves out the items that a general wears.
    Goods(MyApp& app, GoodsKind kind, Mode mode, const Layout& layout = kHostPanel, int nameSize = kNameSize);

    struct Pick {
        Handle<GoodsIco> icon;
        int index = 0;   ///< the item's, or the stack's material id
        int count = 1;   ///< a stack sells whole
        int record = 0;  ///< the bag record's `index`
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
    /// Follows the server's changes to the records shown: their cells go or show the record anew, picks dropped.
    void updataGoods();
    const std::vector<Pick>& cells() const { return cells_; }
    DragList& list() { return list_; }
    /// The dialog of a cell's details, its selection frame shown while the dialog is open.
    void showDetail(std::size_t cell);

private:
    void build();
    void fill(const std::vector<const EquipItem*>& items, const std::vector<const MaterialStack*>& stacks);
    GoodsIco& addCell(GoodsIco& icon, int index, int count, int record);
    void tapped(std::size_t cell);
    void pick(Pick& cell, bool picked);
    void showHints();
    /// A pick mark's handler: the cell toggles when the finger lifts within the grid's band.
    std::function<void(Vec2)> picker(std::size_t cell);

    MyApp& app_;
    GoodsKind kind_;
    Layout layout_;
    Mode mode_;
    int nameSize_;
    DragList& list_;
    std::vector<Pick> cells_;
    /// The cell whose details show; a second tap on it opens nothing new.
    std::optional<std::size_t> selected_;
    Handle<Node> lowerHint_;
    Handle<Node> upperHint_;
    int sellmoney_ = 0;
};

}  // namespace ms
