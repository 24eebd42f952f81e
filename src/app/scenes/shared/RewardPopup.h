#pragma once

#include "app/common/Panel.h"
#include "app/db/Reward.h"

namespace ms {

class GoodsIco;
class MyApp;

enum class RewardLayout {
    /// Item cells: up to three in a row, up to six in two rows, more in rows of `perRow`.
    cells,
    /// A bar for each reward, with its icon, name and amount.
    lines,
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

struct RewardOptions {
    std::string title = "获得奖励";
    /// A line under the title, such as "还差3天".
    std::string note;
    RewardLayout layout = RewardLayout::cells;
    int perRow = 4;
    /// Six or fewer cells share two even rows; off, every row but the last holds `perRow`.
    bool evenRows = true;
    /// Written before each cell's count, such as "x"; with it, a single piece of equipment shows no count.
    std::string countMark;
    /// Fireworks and a flash; off for a preview.
    bool celebrate = true;
    /// Closed by a button instead of a tap anywhere.
    bool closeButton = false;
    /// A place in the sound table; an empty group is silence.
    std::string soundGroup = "task";
    std::string soundKey = "gainAward";
    std::function<void()> onClose;
    /// The `placed` layout's panel and places.
    RewardGrid grid;
    /// The `placed` layout draws a count as "x" and digit pictures under the icon, in place of the cell's own.
    bool pictureCounts = false;
};

/// Lists what the player has just been given, or could be. It grows with its list, and shrinks to fit the screen.
class RewardPopup : public NodeOf<RewardPopup, Panel> {
public:
    RewardPopup(MyApp& app, const std::vector<Reward>& rewards, RewardOptions options = {});

private:
    /// Both lay the list out downwards from the origin of `list`, and answer the room that it takes.
    Size addCells(Node& list, const std::vector<Reward>& rewards, const RewardOptions& options);
    GoodsIco& addCell(Node& list, const Reward& reward, const std::string& countMark);
    Size addLines(Node& list, const std::vector<Reward>& rewards);
    void addCurrencies(const std::vector<Reward>& rewards, const RewardOptions& options);
    void addGrid(const std::vector<Reward>& rewards, const RewardGrid& grid, const RewardOptions& options);
    static void addPictureCount(Node& cell, int count);

    MyApp& app_;
};

RewardPopup& showRewards(MyApp& app, const std::vector<Reward>& rewards, RewardOptions options = {});

/// The currencies among the rewards, in the order that the currency popup lists them.
std::vector<Reward> creditedCurrencies(const std::vector<Reward>& rewards);
/// Where the currency popup's bars stand, from the top, above its bottom edge.
std::vector<double> currencyRowHeights(std::size_t rows);

/// The bottom-up popup: its size, and where each cell stands from its centre. The first four cells fill the bottom
/// row from the middle outwards, right before left; an odd last row is centred.
RewardGrid bottomUpGrid(std::size_t count);

}  // namespace ms
