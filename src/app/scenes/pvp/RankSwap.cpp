#include "app/scenes/pvp/RankSwap.h"

#include "app/common/Button.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/scenes/arena/UnparalleledIcon.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"
#include "engine/scene/Action.h"

namespace ms {
namespace {

constexpr std::uint8_t kDim = 204;
constexpr double kUpper = 110;
constexpr double kLower = 10;
constexpr double kSwapSeconds = 0.2;
constexpr double kSwapDelay = 0.4;
constexpr Vec2 kOkAt{640, 250};
constexpr Size kBoard{600, 420};
constexpr double kBoardY = 420;

}  // namespace

RankSwap::RankSwap(const ArenaPlayer& own, const ArenaPlayer& displaced, const User& user, std::function<void()> onOk) {
    setName("rankSwap");
    setSize(screen::size);
    add<ColorLayer>(Color::black(kDim)).atZ(-1);
    add<Board>(PanelStyle::night, kBoard.width, kBoard.height).anchored(anchor::center).at(screen::center.x, kBoardY);
    add<Label>("排名上升", style::heading).at(screen::center.x, kBoardY + kBoard.height / 2 - 50);
    // Each starts where the other ends, and they cross.
    auto& theirs = add<UnparalleledIcon>(displaced, displaced.rank, UnparalleledIcon::Kind::other, user)
                       .at(screen::center.x, screen::center.y + kUpper);
    theirs.setName("displacedRow");
    auto& mine = add<UnparalleledIcon>(own, own.rank, UnparalleledIcon::Kind::own, user)
                     .at(screen::center.x, screen::center.y + kLower)
                     .atZ(1);
    mine.setName("ownRow");
    after(kSwapDelay, [&theirs, &mine] {
        mine.run(act::moveTo(kSwapSeconds, {screen::center.x, screen::center.y + kUpper}));
        theirs.run(act::moveTo(kSwapSeconds, {screen::center.x, screen::center.y + kLower}));
    });
    add<Button>(ButtonStyle::primary, "确定").at(kOkAt).named("rankOk").onTap(std::move(onOk));
    TouchListener swallowAll;
    swallowAll.swallow = true;
    listen(std::move(swallowAll));
}

}  // namespace ms
