/*
 * Lays out one icon, count and name for each refund, in one centred row or in two. The number of
 * refunds sets the frame's height first, and then each item's place is worked out from its index.
 */
#include "app/scenes/generals/RefundPopup.h"

#include <fmt/format.h>

#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/scenes/shared/GoodsIco.h"

namespace ms {
namespace {

constexpr double kPitch = 200;
constexpr int kMostInARow = 3;
constexpr int kTitleSize = 28;
constexpr double kTitleDrop = 45;

}  // namespace

RefundPopup::RefundPopup(MyApp& app, const std::vector<Reward>& refunds) {
    outClose = true;
    named("refunds");
    // Up to three refunds make one row and a frame 460 high; more make two rows and a frame 680
    // high.
    const int rows = std::ssize(refunds) > kMostInARow ? 2 : 1;
    const Size size{720, 240.0 + rows * 220};
    addFrame(size, {.closeButton = false, .swallow = false});
    add<Label>("获得返还的强化材料", style::body.sized(kTitleSize))
        .anchored(anchor::center)
        .at(0, size.height / 2 - kTitleDrop)
        .named("title");
    // Four or five stand two above the rest.
    const int firstRow = rows == 2 ? 2 : static_cast<int>(refunds.size());
    // Each row is centred on x 0: three items stand at -200, 0 and 200, two at -100 and 100. With
    // five refunds, indexes 0 and 1 go to y 120, and indexes 2 to 4 become columns 0 to 2 at y
    // -130.
    for (int i = 0; i < std::ssize(refunds); ++i) {
        const bool first = i < firstRow;
        const int inRow = first ? firstRow : static_cast<int>(refunds.size()) - firstRow;
        const int column = first ? i : i - firstRow;
        const Vec2 at{(column - (inRow - 1) / 2.0) * kPitch, rows == 2 && !first ? -130.0 : (rows == 2 ? 120.0 : 20.0)};
        add<GoodsIco>(app, refunds[i], GoodsStyle{.name = false, .amount = GoodsAmount::none}).at(at);
        add<Label>(fmt::format("x{}", refunds[i].count), style::caption.sized(36))
            .anchored(anchor::center)
            .at(at.x, at.y - 85);
        add<Label>(GoodsIco::nameOf(app.db(), refunds[i]), style::body.sized(20))
            .anchored(anchor::center)
            .at(at.x, at.y - 120)
            .named("refundName");
    }
}

}  // namespace ms
