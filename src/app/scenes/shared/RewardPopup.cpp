/*
 * Builds the popup that shows rewards in one of four layouts: a list that sizes its own panel,
 * rows of currencies, a computed grid, or places given by the caller. The constructor picks the
 * layout, and each branch settles the panel size, adds panel and cells, and ends with the effects
 * at the upper edge. All positions count from the panel's middle, so the top edge lies at half the
 * height. addCell makes the reward cells for every layout but the currencies, which draw their own
 * bars.
 */
#include "app/scenes/shared/RewardPopup.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr double kCellPitch = 150;
constexpr double kLeastWidth = 560;
constexpr double kSideMargin = 50;
constexpr double kHeadRoom = 52;
constexpr double kFootRoom = 30;
constexpr double kNoteHeight = 40;

// The currency popup.
constexpr double kCreditWidth = 610;
constexpr double kCreditBase = 105;
constexpr double kCreditRow = 75;
constexpr double kCreditPlate = 67;
constexpr double kCreditTitle = 63;
constexpr double kCreditBottom = 62;
constexpr Size kCreditBar{440, 64};
constexpr int kCreditCountSize = 32;
constexpr double kRamScale = 0.7;
constexpr double kCreditRowFrom = 0.1;
constexpr double kCreditRowPop = 0.2;
constexpr std::uint8_t kCreditDim = 178;
constexpr int kCreditDepth = 100;
// Both the order of the rows and the filter: a kind not named here does not appear in the currency
// popup.
constexpr std::array kCreditOrder{RewardKind::gold, RewardKind::diamond, RewardKind::energy, RewardKind::collide};

// The bottom-up popup.
constexpr int kGridRow = 4;
constexpr double kGridStep = 150;
constexpr double kGridWide = 710;
constexpr double kGridNarrow = 490;
constexpr double kGridRoom = 100;
constexpr double kGridBase = 40;

const char* creditIcon(RewardKind kind) {
    switch (kind) {
        case RewardKind::gold: return "data/top/money.png";
        case RewardKind::diamond: return "data/top/diamond.png";
        case RewardKind::energy: return "data/top/energy.png";
        default: return "data/stage/crash.png";
    }
}

/// How many cells each row holds, from the top.
std::vector<int> rowLengths(int count, int perRow, bool evenRows) {
    // Up to three cells share one row whatever perRow says. A count of 0 gives one row of 0, so
    // the result is never empty and addCells can take its maximum.
    if (count <= 3) return {count};
    // An odd count puts the shorter row on top: five cells make 2 and 3.
    if (evenRows && count <= 6) return {count / 2, count - count / 2};
    std::vector<int> rows;
    // Eleven cells at four per row make 4, 4 and 3. perRow must be at least 1 or the loop would
    // not end; addCells sees to that.
    for (int left = count; left > 0; left -= perRow) rows.push_back(std::min(left, perRow));
    return rows;
}

// The rule concerns equipment alone. Under aboveOne a single piece shows no number and two pieces
// show 2.
bool showsCount(const Reward& reward, EquipmentCount rule) {
    if (reward.kind != RewardKind::equipment) return true;
    return rule == EquipmentCount::always || (rule == EquipmentCount::aboveOne && reward.count > 1);
}

}  // namespace

// The outer loop runs over the kinds, which sorts the result by kCreditOrder. Two rewards of the
// same kind stay separate rows in their given order.
std::vector<Reward> creditedCurrencies(const std::vector<Reward>& rewards) {
    std::vector<Reward> listed;
    for (const RewardKind kind : kCreditOrder) {
        for (const Reward& reward : rewards)
            if (reward.kind == kind) listed.push_back(reward);
    }
    return listed;
}

// Heights above the panel's bottom edge, the first row highest: three rows stand at 212, 137 and
// 62, two rows, set wider apart, at 142 and 62.
std::vector<double> currencyRowHeights(std::size_t rows) {
    const double step = rows == 2 ? 80 : kCreditRow;
    std::vector<double> heights;
    for (std::size_t i = 0; i < rows; ++i) heights.push_back(kCreditBottom + step * static_cast<double>(rows - 1 - i));
    return heights;
}

// Fills rows of four from the bottom up. Five cells need two rows and a panel 150 * 2 + 100 = 400
// high; the first row then stands at y 150 - 40 - 200 = -90 and the second at 60.
RewardGrid bottomUpGrid(std::size_t count) {
    const int n = static_cast<int>(count);
    const int rows = (n + kGridRow - 1) / kGridRow;
    const Size size{n <= 2 ? kGridNarrow : kGridWide, kGridStep * rows + kGridRoom};
    const int lastRowLength = n - (rows - 1) * kGridRow;
    RewardGrid grid{.size = size, .places = {}};
    for (int i = 1; i <= n; ++i) {
        const int row = (i + kGridRow - 1) / kGridRow;
        const int m = i % kGridRow;
        // Within a full row the cells do not run left to right: the first to fourth stand at x 75,
        // -75, -225 and 225.
        double x = -kGridStep * (m - 2) - kGridStep / 2;
        // An odd count leaves one or three cells in the last row, which need a cell on the middle
        // line: a lone one stands at 0, three at 150, 0 and -150.
        if (row == rows && n % 2 == 1) x = lastRowLength == 1 ? 0 : -kGridStep * (m - 2);
        grid.places.push_back({x, row * kGridStep - kGridBase - size.height / 2});
    }
    return grid;
}

RewardOptions creditPopup() {
    return {.layout = RewardLayout::currencies,
            .fireworks = true,
            .panelPicture = "data/equipShop/popbase.png",
            // It stands in a bare standard dialog, which sounds as it opens.
            .soundGroup = "common",
            .soundKey = "popup",
            .modal = {.alpha = kCreditDim, .z = kCreditDepth, .pop = false, .shrink = true}};
}

RewardPopup::RewardPopup(MyApp& app, const std::vector<Reward>& rewards, RewardOptions options) : app_(app) {
    setName("rewards");
    outClose = !options.closeButton;
    if (options.layout == RewardLayout::currencies) {
        addCurrencies(rewards, options);
    } else if (options.layout == RewardLayout::bottomUp) {
        addGrid(rewards, bottomUpGrid(rewards.size()), options);
    } else if (options.layout == RewardLayout::placed) {
        addGrid(rewards, options.grid, options);
    } else {
        // The list is filled before the panel is added because the panel's size depends on it; its
        // depth of 1 keeps it in front all the same.
        Node& list = add().atZ(1);
        const Size room = addCells(list, rewards, options);
        // The room above the cells is 52 with a title and 30 without, plus 40 for a note. With
        // both, cells 150 high make a panel of 92 + 150 + 30 = 272.
        const double head = (options.title.empty() && options.titlePicture.empty() ? kFootRoom : kHeadRoom) +
                            (options.note.empty() ? 0 : kNoteHeight);
        Size size{std::max(kLeastWidth, room.width + 2 * kSideMargin), head + room.height + kFootRoom};
        const double top = size.height / 2;
        // The cells hang down from the list's origin, so the origin goes to the lower end of the
        // head room.
        list.at(0, top - head);
        // A growsFrom of 0 turns the growing off, as does a missing grownSize.
        if (options.grownSize && options.growsFrom > 0 && rewards.size() >= options.growsFrom) {
            // A panel of the screen's own size holds the cells in its middle.
            size = options.grownSize(rewards.size());
            list.at(0, room.height / 2);
        }
        addPanel(size, options);
        if (!options.note.empty())
            add<Label>(options.note, style::caption.colored(style::gold)).at(0, size.height / 2 - 62);
        addDress({0, size.height / 2}, options);
    }
    if (!options.soundGroup.empty()) playSound(options.soundGroup, options.soundKey);
    onClose(std::move(options.onClose));
}

void RewardPopup::addPanel(Size size, const RewardOptions& options) {
    if (options.panelPicture.empty()) {
        add<Board>(PanelStyle::night, size.width, size.height).named("panel");
    } else {
        add<NineSlice>(options.panelPicture, size).named("panel");
    }
    // Half the width and half the height, which is the upper right corner as seen from the panel's
    // middle: {300, 200} for a panel of 600 by 400.
    const Vec2 corner = size.center();
    // A title picture wins over a title text when both are set.
    if (!options.titlePicture.empty()) {
        add<Sprite>(options.titlePicture).named("title").at(0, corner.y).atZ(1);
    } else if (!options.title.empty()) {
        add<TitlePlaque>(options.title).at(0, corner.y).atZ(1);
    }
    if (!options.closeButton) return;
    const std::string picture = options.closePicture.empty() ? "data/kit/close.png" : options.closePicture;
    add<Button>(picture).named("close").at(corner - Vec2{options.closeInset, options.closeInset}).atZ(4).onTap([this] {
        close();
    });
}

void RewardPopup::addDress(Vec2 top, const RewardOptions& options) {
    if (options.fireworks) {
        Helper::playOnce(*this, "data/common/renwuguang", top, -1);
        Helper::playOnce(*this, "data/stage/lihua.plist", top, 2);
    }
    if (!options.celebration.empty()) Helper::playOnce(*this, options.celebration, top, 3).named("celebration");
}

// Hangs the cells row by row below the list's origin and returns the room they take, from which
// the constructor sizes the panel.
Size RewardPopup::addCells(Node& list, const std::vector<Reward>& rewards, const RewardOptions& options) {
    const int perRow = std::max(options.perRow, 1);
    const std::vector<int> rows = rowLengths(static_cast<int>(rewards.size()), perRow, options.evenRows);
    const double pitch = kCellPitch * options.cellScale;
    std::size_t next = 0;
    double y = -(GoodsIco::kNameHeight + GoodsIco::kSide / 2 + 6) * options.cellScale;
    for (const int length : rows) {
        for (int column = 0; column < length; ++column, ++next) {
            // Centres each row by itself: at a pitch of 150, three cells stand at -150, 0 and 150,
            // two at -75 and 75.
            const double x = (column - (length - 1) / 2.0) * pitch;
            GoodsIco& cell = addCell(list, rewards[next], options);
            cell.scaled(options.cellScale).at(x, y);
        }
        // cellScale does not touch rowPitch, so a caller that shrinks the cells sets the row
        // distance to suit.
        y -= options.rowPitch;
    }
    return {std::ranges::max(rows) * pitch, static_cast<double>(rows.size()) * options.rowPitch};
}

GoodsIco& RewardPopup::addCell(Node& parent, const Reward& reward, const RewardOptions& options) {
    // Only items carry a name; with picture counts only equipment wears its stars.
    const bool item = reward.isItem();
    // The cell draws its own count when the options ask for neither a mark nor picture counts, and
    // for materials also when materialOwnCount is set. Otherwise the popup adds the count below.
    const bool ownCount = (options.countMark.empty() && !options.pictureCounts) ||
                          (options.materialOwnCount && reward.kind == RewardKind::material);
    const bool experience = reward.kind == RewardKind::playerExp && options.experience;
    const GoodsStyle look{.name = item,
                          .nameColor = options.nameColor,
                          .amount = ownCount ? GoodsAmount::always : GoodsAmount::none,
                          .stars = !options.pictureCounts || reward.kind == RewardKind::equipment,
                          .starPitch = options.starPitch,
                          .currency = experience ? *options.experience : options.currency};
    auto& cell = parent.add<GoodsIco>(app_, reward, look).named("reward");
    // Returning early for an own count avoids a second number. equipmentCounts therefore governs
    // just the counts that the popup adds.
    if (ownCount || !showsCount(reward, options.equipmentCounts)) return cell;
    if (options.pictureCounts) return cell.showPictureCount(reward.count);
    return cell.showAmount(options.countMark + std::to_string(reward.count), options.countSize);
}

void RewardPopup::addCurrencies(const std::vector<Reward>& rewards, const RewardOptions& options) {
    const std::vector<Reward> listed = creditedCurrencies(rewards);
    const double rows = static_cast<double>(listed.size());
    // Two rows give a height of 105 + 75 * 2 = 255. The plate and the title rise by the same 75
    // per row, which keeps their distance from the top edge.
    const double height = kCreditBase + kCreditRow * rows;
    const double bottom = -height / 2;
    addPanel({kCreditWidth, height}, options);
    add<Sprite>("data/equipShop/nameBg.png").named("plate").at(0, bottom + kCreditPlate + kCreditRow * rows).atZ(1);
    add<Sprite>("data/equipShop/equiptab2_zi.png")
        .named("title")
        .at(0, bottom + kCreditTitle + kCreditRow * rows)
        .atZ(2);
    const std::vector<double> heights = currencyRowHeights(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const Reward& reward = listed[i];
        auto& bar = add<NineSlice>("data/bag/grayBg.png", kCreditBar).named("credit").at(0, bottom + heights[i]).atZ(1);
        // Each bar starts at a tenth of its size and springs to full size, slightly overshooting
        // on the way.
        bar.scaled(kCreditRowFrom).run(act::scaleTo(kCreditRowPop, 1, Ease::backOut));
        Sprite& icon = bar.add<Sprite>(creditIcon(reward.kind)).at(70, bar.center().y);
        if (reward.kind == RewardKind::collide) icon.setScale(kRamScale);
        bar.add<Label>(std::to_string(reward.count), style::caption.sized(kCreditCountSize))
            .anchored(anchor::left)
            .at(130, bar.center().y);
    }
    addDress({0, -bottom}, options);
}

void RewardPopup::addGrid(const std::vector<Reward>& rewards, const RewardGrid& grid, const RewardOptions& options) {
    addPanel(grid.size, options);
    // The shorter of the two lists sets the number of cells, so a reward without a place is not
    // shown.
    const std::size_t placed = std::min(rewards.size(), grid.places.size());
    for (std::size_t i = 0; i < placed; ++i) {
        addCell(*this, rewards[i], options).at(grid.places[i]).atZ(1);
    }
    addDress({0, grid.size.height / 2}, options);
}

RewardPopup& showRewards(MyApp& app, const std::vector<Reward>& rewards, RewardOptions options) {
    // Copied out first because options is moved in the same call, where the order in which
    // arguments are evaluated is not fixed.
    const ModalOptions modal = options.modal;
    return app.showModule(std::make_unique<RewardPopup>(app, rewards, std::move(options)), modal);
}

}  // namespace ms
