/*
 * Builds a full-screen overlay in which two ranking rows trade places: the player's own row slides
 * from the lower spot to the upper one while the displaced row makes the opposite move. When the
 * slide ends, three one-shot effects play around the upper spot. The overlay holds back touches
 * from the scene beneath until its button hides it and calls the handler that the caller passed
 * in.
 */
#include "app/scenes/pvp/RankSwap.h"

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Sounds.h"
#include "app/scenes/arena/UnparalleledIcon.h"
#include "engine/nodes/Shapes.h"
#include "engine/scene/Action.h"

namespace ms {
namespace {

constexpr std::uint8_t kDim = 204;
// Heights above the screen's centre, so the rows pass each other over a distance of 100.
constexpr double kUpper = 110;
constexpr double kLower = 10;
constexpr double kSwapSeconds = 0.2;
constexpr Vec2 kOkAt{640, 200};
constexpr Vec2 kBadgeOffset{250, 46};

}  // namespace

RankSwap::RankSwap(const ArenaPlayer& own, const ArenaPlayer& displaced, const User& user, std::function<void()> onOk) {
    setName("rankSwap");
    setSize(screen::size);
    add<ColorLayer>(Color::black(kDim)).atZ(-1);
    // Each starts where the other ends, and they cross.
    auto& theirs = add<UnparalleledIcon>(displaced, displaced.rank, UnparalleledIcon::Kind::other, user)
                       .at(screen::center.x, screen::center.y + kUpper);
    theirs.setName("displacedRow");
    auto& mine = add<UnparalleledIcon>(own, own.rank, UnparalleledIcon::Kind::own, user)
                     .at(screen::center.x, screen::center.y + kLower)
                     .atZ(1);
    mine.setName("ownRow");
    mine.run(act::moveTo(kSwapSeconds, {screen::center.x, screen::center.y + kUpper}));
    theirs.run(act::moveTo(kSwapSeconds, {screen::center.x, screen::center.y + kLower}));
    // The wait equals the slide's length, so the effects start as the player's row arrives. Depth
    // -1 puts the first behind both rows, 2 and 3 the others in front.
    after(kSwapSeconds, [this] {
        const Vec2 upper{screen::center.x, screen::center.y + kUpper};
        Helper::playOnce(*this, "data/endless/pmsj_2", upper, -1);
        Helper::playOnce(*this, "data/endless/pmsj_1", upper, 2);
        Helper::playOnce(*this, "data/endless/pmsj", upper + kBadgeOffset, 3);
    });
    add<Button>("data/common/okMin1.png", "data/common/okMin2.png")
        .at(kOkAt)
        .named("rankOk")
        .onTap([this, onOk = std::move(onOk)] {
            playSound("endless", "clearingOk");
            // Hidden before the handler runs, so whatever it opens is not covered by the dim
            // layer.
            setVisible(false);
            onOk();
        });
    TouchListener swallowAll;
    swallowAll.swallow = true;
    listen(std::move(swallowAll));
}

}  // namespace ms
