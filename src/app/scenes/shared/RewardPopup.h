#pragma once

#include "app/common/Panel.h"
#include "app/db/Reward.h"
#include "app/scenes/shared/GoodsIco.h"

namespace ms {

class MyApp;

enum class RewardLayout {
    /// Item cells: up to three in a row, up to six in two rows, more in rows of `perRow`.
    cells,
    /// What a purchase credits: a bar for each currency, gold, diamonds, energy and ram charges in that order, with
    /// its icon and amount, on a panel of a fixed width. Items are not listed.
    currencies,
    /// Rows of four that fill from the bottom up, on a panel of a fixed width; see `bottomUpGrid`.
    bottomUp,
    /// Each cell at the place that the caller gives, on a panel of the size it gives; see `RewardOptions::grid`.
    placed,
};

/// A popup's size, and where each cell stands from its centre, in the order of the rewards.
struct RewardGrid {
    Size size;
    std::vector<Vec2> places;
};

/// Whether a piece of equipment shows its amount.
enum class EquipmentCount { never, aboveOne, always };

/// Each screen's own recipe for its popup. By default a popup has no title, sound or celebration, and closes on a
/// tap anywhere.
struct RewardOptions {
    /// Words on a plaque over the top edge; none when empty.
    std::string title;
    /// A title picture over the top edge, in place of the plaque.
    std::string titlePicture;
    /// A line under the title, such as "还差3天".
    std::string note;
    RewardLayout layout = RewardLayout::cells;
    int perRow = 4;
    /// Six or fewer cells share two even rows; off, every row but the last holds `perRow`.
    bool evenRows = true;
    /// The `cells` layout's distance between rows, and the size of a cell against it.
    double rowPitch = 172;
    double cellScale = 1;
    /// The `cells` layout's panel from this many rewards on, by their count; the list's own size before.
    std::size_t growsFrom = 0;
    std::function<Size(std::size_t)> grownSize;
    /// Written before each cell's count, such as "x", in text of `countSize`; with none the cell shows its own.
    std::string countMark;
    int countSize = 26;
    /// A material shows its icon's own count, while the other kinds take `countMark`.
    bool materialOwnCount = false;
    EquipmentCount equipmentCounts = EquipmentCount::aboveOne;
    /// "x" and digit pictures under the icon, in place of a text count; then only equipment wears its stars.
    bool pictureCounts = false;
    /// How currencies stand in their cells, and experience where it differs.
    CurrencyLook currency = CurrencyLook::slot;
    std::optional<CurrencyLook> experience;
    double starPitch = 26;
    /// Of the names on the items' plates.
    Color nameColor = style::cream;
    /// Fireworks and a flash of light over the top edge.
    bool fireworks = false;
    /// A one-shot skeleton over the top edge, such as a congratulation.
    std::string celebration;
    /// Closed by a silent button instead of a tap anywhere.
    bool closeButton = false;
    /// The button's picture, and how far in from the upper right corner it stands; the kit's when empty.
    std::string closePicture;
    double closeInset = 14;
    /// A nine-slice picture for the panel, in place of the kit's night board.
    std::string panelPicture;
    /// A place in the sound table; an empty group is silence.
    std::string soundGroup;
    std::string soundKey;
    /// The layer's dim, depth and pop-in.
    ModalOptions modal;
    std::function<void()> onClose;
    /// The `placed` layout's panel and places.
    RewardGrid grid;
};

/// Lists what the player has just been given, or could be. It grows with its list, and shrinks to fit the screen.
class RewardPopup : public NodeOf<RewardPopup, Panel> {
public:
    RewardPopup(MyApp& app, const std::vector<Reward>& rewards, RewardOptions options = {});

private:
    /// Lays the cells out downwards from the origin of `list`, and answers the room that they take.
    Size addCells(Node& list, const std::vector<Reward>& rewards, const RewardOptions& options);
    GoodsIco& addCell(Node& parent, const Reward& reward, const RewardOptions& options);
    void addCurrencies(const std::vector<Reward>& rewards, const RewardOptions& options);
    void addGrid(const std::vector<Reward>& rewards, const RewardGrid& grid, const RewardOptions& options);
    void addPanel(Size size, const RewardOptions& options);
    void addDress(Vec2 top, const RewardOptions& options);

    MyApp& app_;
};

RewardPopup& showRewards(MyApp& app, const std::vector<Reward>& rewards, RewardOptions options = {});

/// The currency popup of a purchase: 610 wide, at alpha 178, unpopped, with fireworks and the dialog's sound.
RewardOptions creditPopup();

/// The currencies among the rewards, in the order that the currency popup lists them.
std::vector<Reward> creditedCurrencies(const std::vector<Reward>& rewards);
/// Where the currency popup's bars stand, from the top, above its bottom edge.
std::vector<double> currencyRowHeights(std::size_t rows);

/// The bottom-up popup: its size, and where each cell stands from its centre. The first four cells fill the bottom
/// row from the middle outwards, right before left; an odd last row is centred.
RewardGrid bottomUpGrid(std::size_t count);

}  // namespace ms
