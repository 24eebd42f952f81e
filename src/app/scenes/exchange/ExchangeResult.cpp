/*
 * Lays out and shows the popup of what an exchange gave. The item count alone decides the rows,
 * and from them come the place of each item and, separately, the panel's height. The popup draws
 * its own panel and springs the items in, while `showExchangeResult` wraps it in a bare dialog of
 * the same size. Places are offsets from the popup's centre, with y growing upward.
 */
#include "app/scenes/exchange/ExchangeResult.h"

#include "app/common/Dialog.h"
#include "app/common/Digits.h"
#include "app/common/Helper.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/rules/ShopGoods.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Size kPitch{170, 190};
constexpr std::size_t kWidestRow = 3;
/// The dialog's background, on whose top edge the title stands; from three items on it is a row taller.
constexpr const char* kPanelPicture = "data/popUpBox/popUpBg.png";
constexpr Size kPanel{620, 340};
constexpr std::size_t kTallFrom = 3;
/// The items stand a little below the middle, clear of the title.
constexpr double kItemsDrop = 16;
constexpr ModalOptions kLayer{.alpha = 178, .z = 100};
constexpr double kSpringSeconds = 0.35;
constexpr Vec2 kBadgeAt{48, -48};

/// The rows of a result, from the top.
std::vector<std::size_t> rowsOf(std::size_t count) {
    if (count <= 2) return {count};
    if (count <= 2 * kWidestRow) return {count / 2, count - count / 2};
    std::vector<std::size_t> rows;
    for (std::size_t left = count; left > 0; left -= std::min(left, kWidestRow))
        rows.push_back(std::min(left, kWidestRow));
    return rows;
}

// Null means that the id is not one of the three currencies and must be looked up as goods.
const char* bigPicture(int id) {
    switch (id) {
        case 1: return "data/common/diamondbig.png";
        case 2: return "data/common/moneybig.png";
        case 3: return "data/common/energybig.png";
        default: return nullptr;
    }
}

}  // namespace

// Two items get a height of 340, three get 340 + 190 = 530.
Size exchangeResultPanel(std::size_t count) {
    return {kPanel.width, count >= kTallFrom ? kPanel.height + kPitch.height : kPanel.height};
}

// Centres each row by itself and the rows as a block, then lowers them by the drop. For five items
// `top` is 95, so the upper two stand at x -85 and 85, y 79, and the lower three at x -170, 0 and
// 170, y -111. The places come in the order of the items, as the popup pairs them by index.
std::vector<Vec2> exchangeResultPlaces(std::size_t count) {
    const std::vector<std::size_t> rows = rowsOf(count);
    std::vector<Vec2> places;
    const double top = (static_cast<double>(rows.size()) - 1) / 2 * kPitch.height;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const double y = top - static_cast<double>(row) * kPitch.height - kItemsDrop;
        for (std::size_t column = 0; column < rows[row]; ++column) {
            const double x = (static_cast<double>(column) - (static_cast<double>(rows[row]) - 1) / 2) * kPitch.width;
            places.push_back({x, y});
        }
    }
    return places;
}

// The layers go by z: panel at -2, the animation at -1, title and items at 1, so the animation
// stays behind the title.
ExchangeResultPopup::ExchangeResultPopup(MyApp& app, const ExchangeResult& result) : app_(app) {
    setName("exchangeResult");
    const std::size_t count = result.equipCode.size();
    const Size panel = exchangeResultPanel(count);
    const double top = panel.height / 2;
    add<NineSlice>(kPanelPicture, panel).named("panel").anchored(anchor::center).atZ(-2);
    add<Sprite>("data/exchange/swapTitle.png").named("title").at(0, top).atZ(1);
    add<ArmatureNode>("data/stage/xzdjbj2").at(0, top).scaled(1.8).atZ(-1).playFirst(ArmatureNode::kEndless);
    Helper::playOnce(*this, "data/stage/lihua.plist", {0, top}, 2);
    const std::vector<Vec2> places = exchangeResultPlaces(count);
    for (std::size_t i = 0; i < count; ++i) showIcon(result.equipCode[i], result.num, places[i]);
}

// The currency numbers are tested before the lookup, so 1 to 3 are never taken for row ids. An id
// that is found nowhere draws no icon, yet still its count when one is given.
void ExchangeResultPopup::showIcon(int id, std::optional<int> num, Vec2 at) {
    Node& item = add<Node>().named("resultItem").at(at).atZ(1);
    if (const char* picture = bigPicture(id)) {
        item.add<Sprite>(picture);
    } else if (const auto goods =
                   PublicMethod::goodsOf(app_.db(), id, num.value_or(1), PublicMethod::GoodsLookup::materialFirst)) {
        item.add<GoodsIco>(app_, *goods, GoodsStyle{.name = true, .amount = GoodsAmount::none});
    }
    if (num) item.add<DigitStrip>(Digits::gold).show(fmt::format("x{}", *num)).named("count").at(kBadgeAt).atZ(3);
    // Starts at a tenth of its size and overshoots slightly before it settles at 1.
    item.scaled(0.1).run(act::scaleTo(kSpringSeconds, 1, Ease::backOut));
}

void showExchangeResult(MyApp& app, const ExchangeResult& result) {
    playSound("bag", "forgeSucced");
    // The standard dialog's background is of one size, so the popup carries its own, as tall as its rows need.
    Dialog& dialog = app.showDialog({.content = std::make_unique<ExchangeResultPopup>(app, result),
                                     .buttons = {},
                                     .background = false,
                                     .closeButton = false,
                                     .dimensions = exchangeResultPanel(result.equipCode.size())},
                                    kLayer);
    // With no buttons and no close button, this is what lets a touch close the popup.
    dialog.outClose = true;
}

}  // namespace ms
