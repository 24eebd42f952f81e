#include "app/scenes/shared/RewardPopup.h"

#include <fmt/format.h>

#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Size kCell{150, 172};
constexpr Size kLine{480, 76};
constexpr double kLeastWidth = 560;
constexpr double kSideMargin = 50;
constexpr double kHeadRoom = 52;
constexpr double kFootRoom = 30;
constexpr double kNoteHeight = 40;
constexpr double kTallest = 590;

// The currency popup.
constexpr double kCreditWidth = 610;
constexpr double kCreditBase = 105;
constexpr double kCreditRow = 75;
constexpr double kCreditTitle = 63;
constexpr double kCreditBottom = 62;
constexpr Size kCreditBar{440, 64};
constexpr std::array kCreditOrder{RewardKind::gold, RewardKind::diamond, RewardKind::energy, RewardKind::collide};

// The bottom-up popup.
constexpr int kGridRow = 4;
constexpr double kGridStep = 150;
constexpr double kGridWide = 710;
constexpr double kGridNarrow = 490;
constexpr double kGridRoom = 100;
constexpr double kGridBase = 40;
constexpr double kGridCloseInset = 20;

const char* creditIcon(RewardKind kind) {
    switch (kind) {
        case RewardKind::gold: return PriceTag::kGold;
        case RewardKind::diamond: return PriceTag::kDiamond;
        case RewardKind::energy: return PriceTag::kEnergy;
        default: return "data/stage/crash.png";
    }
}

/// How many cells each row holds, from the top.
std::vector<int> rowLengths(int count, int perRow, bool evenRows) {
    if (count <= 3) return {count};
    if (evenRows && count <= 6) return {count / 2, count - count / 2};
    std::vector<int> rows;
    for (int left = count; left > 0; left -= perRow) rows.push_back(std::min(left, perRow));
    return rows;
}

void popIn(Node& node, std::size_t place) {
    constexpr double kStagger = 0.05;
    node.scaled(0.1).shown(false).run(act::sequence(act::delay(kStagger * static_cast<double>(place)), act::show(),
                                                    act::scaleTo(0.25, 1, Ease::backOut)));
}

}  // namespace

std::vector<Reward> creditedCurrencies(const std::vector<Reward>& rewards) {
    std::vector<Reward> listed;
    for (const RewardKind kind : kCreditOrder) {
        for (const Reward& reward : rewards)
            if (reward.kind == kind) listed.push_back(reward);
    }
    return listed;
}

std::vector<double> currencyRowHeights(std::size_t rows) {
    const double step = rows == 2 ? 80 : kCreditRow;
    std::vector<double> heights;
    for (std::size_t i = 0; i < rows; ++i) heights.push_back(kCreditBottom + step * static_cast<double>(rows - 1 - i));
    return heights;
}

RewardGrid bottomUpGrid(std::size_t count) {
    const int n = static_cast<int>(count);
    const int rows = (n + kGridRow - 1) / kGridRow;
    const Size size{n <= 2 ? kGridNarrow : kGridWide, kGridStep * rows + kGridRoom};
    const int lastRowLength = n - (rows - 1) * kGridRow;
    RewardGrid grid{.size = size, .places = {}};
    for (int i = 1; i <= n; ++i) {
        const int row = (i + kGridRow - 1) / kGridRow;
        const int m = i % kGridRow;
        double x = -kGridStep * (m - 2) - kGridStep / 2;
        if (row == rows && n % 2 == 1) x = lastRowLength == 1 ? 0 : -kGridStep * (m - 2);
        grid.places.push_back({x, row * kGridStep - kGridBase - size.height / 2});
    }
    return grid;
}

RewardPopup::RewardPopup(MyApp& app, const std::vector<Reward>& rewards, RewardOptions options) : app_(app) {
    setName("rewards");
    if (options.layout == RewardLayout::currencies) {
        addCurrencies(rewards, options);
        return;
    }
    if (options.layout == RewardLayout::bottomUp) {
        addGrid(rewards, bottomUpGrid(rewards.size()), options);
        return;
    }
    if (options.layout == RewardLayout::placed) {
        addGrid(rewards, options.grid, options);
        return;
    }
    Node& list = add().atZ(1);
    const Size room =
        options.layout == RewardLayout::lines ? addLines(list, rewards) : addCells(list, rewards, options);
    const double head = kHeadRoom + (options.note.empty() ? 0 : kNoteHeight);
    const Size size{std::max(kLeastWidth, room.width + 2 * kSideMargin), head + room.height + kFootRoom};
    const double top = size.height / 2;
    list.at(0, top - head);

    if (options.closeButton) {
        addFrame(options.title, size);
    } else {
        outClose = true;
        add<Board>(PanelStyle::night, size.width, size.height);
        add<TitlePlaque>(options.title).at(0, top).atZ(1);
        add<Sprite>("data/common/clickScrn.png").at(0, -top - 28);
    }
    if (!options.note.empty()) add<Label>(options.note, style::caption.colored(style::gold)).at(0, top - 62);
    if (options.celebrate) {
        add<ArmatureNode>("data/stage/xzdjbj2").at(0, top).scaled(1.8).atZ(-1).playFirst(ArmatureNode::kEndless);
        Helper::playOnce(*this, "data/common/renwuguang", {0, top}, -1);
        Helper::playOnce(*this, "data/stage/lihua.plist", {0, top}, 2);
    }
    if (!options.soundGroup.empty()) playSound(options.soundGroup, options.soundKey);
    setScale(std::min(1.0, kTallest / size.height));
    onClose(std::move(options.onClose));
}

Size RewardPopup::addCells(Node& list, const std::vector<Reward>& rewards, const RewardOptions& options) {
    const int perRow = std::max(options.perRow, 1);
    const std::vector<int> rows = rowLengths(static_cast<int>(rewards.size()), perRow, options.evenRows);
    std::size_t next = 0;
    double y = -GoodsIco::kNameHeight - GoodsIco::kSide / 2 - 6;
    for (const int length : rows) {
        for (int column = 0; column < length; ++column, ++next) {
            const double x = (column - (length - 1) / 2.0) * kCell.width;
            popIn(addCell(list, rewards[next], options.countMark).at(x, y), next);
        }
        y -= kCell.height;
    }
    return {std::ranges::max(rows) * kCell.width, static_cast<double>(rows.size()) * kCell.height};
}

GoodsIco& RewardPopup::addCell(Node& list, const Reward& reward, const std::string& countMark) {
    if (countMark.empty()) return list.add<GoodsIco>(app_, reward, GoodsStyle{.name = true});
    auto& cell = list.add<GoodsIco>(app_, reward, GoodsStyle{.name = true, .amount = GoodsAmount::none});
    // A single piece of equipment goes without its count.
    if (reward.kind != RewardKind::equipment || reward.count > 1)
        cell.showCount(countMark + std::to_string(reward.count));
    return cell;
}

Size RewardPopup::addLines(Node& list, const std::vector<Reward>& rewards) {
    double y = -kLine.height / 2;
    for (const Reward& reward : rewards) {
        Board& bar = list.add<Board>(PanelStyle::rowDark, kLine.width, kLine.height - 6).at(0, y);
        const double middle = bar.center().y;
        bar.add<Sprite>(GoodsIco::iconOf(app_.db(), reward)).fitted(60, 60).at(56, middle);
        bar.add<Label>(GoodsIco::nameOf(app_.db(), reward), style::body.sized(28))
            .anchored(anchor::left)
            .at(104, middle);
        bar.add<Label>(fmt::format("x{}", reward.count), style::heading).anchored(anchor::right).at(450, middle);
        popIn(bar, list.childCount() - 1);
        y -= kLine.height;
    }
    return {kLine.width, static_cast<double>(rewards.size()) * kLine.height};
}

void RewardPopup::addCurrencies(const std::vector<Reward>& rewards, const RewardOptions& options) {
    outClose = true;
    const std::vector<Reward> listed = creditedCurrencies(rewards);
    const double rows = static_cast<double>(listed.size());
    const double height = kCreditBase + kCreditRow * rows;
    const double bottom = -height / 2;
    add<Board>(PanelStyle::night, kCreditWidth, height);
    add<TitlePlaque>(options.title).at(0, bottom + kCreditTitle + kCreditRow * rows).atZ(1);
    const std::vector<double> heights = currencyRowHeights(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const Reward& reward = listed[i];
        Board& bar = add<Board>(PanelStyle::rowDark, kCreditBar.width, kCreditBar.height)
                         .named("credit")
                         .at(0, bottom + heights[i])
                         .atZ(1);
        Sprite& icon = bar.add<Sprite>(creditIcon(reward.kind)).at(70, bar.center().y);
        if (reward.kind == RewardKind::collide) icon.setScale(0.7);
        bar.add<Label>(std::to_string(reward.count), style::caption.sized(32))
            .anchored(anchor::left)
            .at(130, bar.center().y);
        popIn(bar, i);
    }
    if (options.celebrate) {
        Helper::playOnce(*this, "data/common/renwuguang", {0, -bottom}, -1);
        Helper::playOnce(*this, "data/stage/lihua.plist", {0, -bottom}, 2);
    }
    if (!options.soundGroup.empty()) playSound(options.soundGroup, options.soundKey);
    onClose(options.onClose);
}

namespace {

constexpr double kCountScale = 0.7;
constexpr double kCountPitch = 22;
constexpr double kCountY = 16;

}  // namespace

void RewardPopup::addPictureCount(Node& cell, int count) {
    // "x" and the digits, each 22 apart at 0.7, centred along the cell's lower edge.
    const std::string pictures = "x" + std::to_string(std::max(count, 0));
    auto& row = cell.add<Node>().named("count").atZ(5);
    double x = 0;
    for (const char character : pictures) {
        row.add<Sprite>(fmt::format("data/common/eighth/{}.png", character)).scaled(kCountScale).at(x, 0);
        x += kCountPitch;
    }
    row.at(cell.width() / 2 - (x - kCountPitch) / 2, kCountY);
}

void RewardPopup::addGrid(const std::vector<Reward>& rewards, const RewardGrid& grid, const RewardOptions& options) {
    addFrame(options.title, grid.size);
    if (Node* close = find("close"))
        close->setPosition(center() + grid.size.center() - Vec2{kGridCloseInset, kGridCloseInset});
    const std::size_t placed = std::min(rewards.size(), grid.places.size());
    for (std::size_t i = 0; i < placed; ++i) {
        // With picture counts only equipment wears its stars, everything else shows its count instead, and only
        // items carry a name.
        const RewardKind kind = rewards[i].kind;
        const bool counted = options.pictureCounts && kind != RewardKind::equipment;
        const bool item = kind == RewardKind::equipment || kind == RewardKind::material;
        const GoodsStyle look{.name = !options.pictureCounts || item,
                              .amount = options.pictureCounts ? GoodsAmount::none : GoodsAmount::always,
                              .stars = !counted};
        auto& cell = add<GoodsIco>(app_, rewards[i], look).named("reward").at(center() + grid.places[i]).atZ(1);
        if (counted) addPictureCount(cell, rewards[i].count);
    }
    // The popups that list a chest's haul open with a flash over their top edge.
    if (options.layout == RewardLayout::placed && options.celebrate)
        Helper::playOnce(*this, "data/common/renwuguang", center() + Vec2{0, grid.size.height / 2}, -1);
    if (!options.soundGroup.empty()) playSound(options.soundGroup, options.soundKey);
    onClose(options.onClose);
}

RewardPopup& showRewards(MyApp& app, const std::vector<Reward>& rewards, RewardOptions options) {
    const bool credit = options.layout == RewardLayout::currencies;
    ModalOptions modal{.alpha = 178};
    if (options.layout == RewardLayout::bottomUp || options.layout == RewardLayout::placed) modal = {};
    modal.pop = !credit;
    return app.showModule(std::make_unique<RewardPopup>(app, rewards, std::move(options)), modal);
}

}  // namespace ms
