/*
 * Lays out the result of a settled fight once, in the constructor, and then waits for a touch.
 * bannerOf() turns the result into art, addSide() draws a board for each ship, and addRewards()
 * adds the earnings. After construction only armed_ changes, which lets a single touch through to
 * onContinue_. The popup neither hides nor removes itself; that is left to its owner.
 */
#include "app/scenes/pvp/PvpResultPopup.h"

#include <cmath>

#include <fmt/format.h>

#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/scenes/pvp/PvpHud.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr std::uint8_t kDim = 204;
constexpr Vec2 kBoxAt{640, 322};
constexpr Vec2 kBannerAt{640, 600};
constexpr Vec2 kTimeAt{640, 500};
constexpr Vec2 kRewardsAt{640, 150};
constexpr double kSideX = 330;
constexpr double kSideY = 310;
constexpr Vec2 kContinueAt{640, 60};

constexpr const char* kGoldenSide = "data/UnparalleledReadyScene/goldenBg.png";
constexpr const char* kGreySide = "data/UnparalleledReadyScene/greyBg.png";

/// The box and the title of a result.
struct Banner {
    const char* box;
    const char* skeleton;
    // The name given to the banner's node, not a text on the screen.
    const char* name;
};

Banner bannerOf(DuelResult result) {
    switch (result) {
        case DuelResult::win:
            return {"data/UnparalleledReadyScene/win_box.png", "data/UnparalleledReadyScene/pkwin", "winBanner"};
        case DuelResult::draw: return {"data/stage/pingjuBg.png", "data/UnparalleledReadyScene/pkpingju", "drawBanner"};
        case DuelResult::loss: break;
    }
    // Reached by a loss, and by a value outside the enum as well.
    return {"data/stage/lose_box.png", "data/UnparalleledReadyScene/pklose", "lossBanner"};
}

// Rounding up keeps a hull with 0.2 left from showing as 0; it reads 1. Negative values show as 0.
std::string roundedUp(double value) {
    return fmt::format("{}", static_cast<long>(std::ceil(std::max(0.0, value))));
}

}  // namespace

PvpResultPopup::PvpResultPopup(const DuelSummary& summary, std::function<void()> onContinue)
    : onContinue_(std::move(onContinue)) {
    setName("pvpResult");
    setSize(screen::size);
    // The negative z keeps the dimming behind the boxes and labels, which stay at the default.
    add<ColorLayer>(Color::black(kDim)).atZ(-1);
    // The box that holds it all, the banner on its upper rim.
    const Banner banner = bannerOf(summary.result);
    add<Sprite>(banner.box).at(kBoxAt).named("resultBox");
    add<ArmatureNode>(banner.skeleton).at(kBannerAt).named(banner.name).play("stand");
    add<Label>(fmt::format("战斗用时  {}", duelClock(summary.elapsed)), style::caption.sized(30))
        .at(kTimeAt)
        .named("elapsed");
    // A win gilds only the player's board, a loss only the opponent's, and a draw both.
    const bool ownGolden = summary.result != DuelResult::loss;
    const bool otherGolden = summary.result != DuelResult::win;
    addSide(summary.own, true, ownGolden);
    addSide(summary.other, false, otherGolden);
    // When the route pays nothing, a win or a loss leaves the row out, but a draw still shows it
    // with the amounts in the summary.
    if (summary.rewards || summary.result == DuelResult::draw) addRewards(summary);
    add<Label>("点击屏幕继续", style::overlay.colored(style::gold)).at(kContinueAt).named("tapToContinue");

    TouchListener listener;
    listener.began = [this](const Touch&) {
        if (armed_) {
            // Cleared before the callback runs, so that a touch handled while it is running cannot
            // continue a second time. Nothing sets it again.
            armed_ = false;
            if (onContinue_) onContinue_();
        }
        // Later touches get the same answer as the first, although they no longer continue
        // anything.
        return true;
    };
    listener.swallow = true;
    listen(std::move(listener));
}

void PvpResultPopup::addSide(const DuelSide& side, bool own, bool golden) {
    auto& board = add<Sprite>(golden ? kGoldenSide : kGreySide);
    // The boards mirror each other about the middle: one stands 330 from the left edge, the other
    // 330 from the right.
    board.at(own ? kSideX : screen::width - kSideX, kSideY);
    board.setName(own ? "ownSide" : "otherSide");
    const TextStyle text = golden ? style::onPaper : style::body;
    const double left = 36;
    board.add<Label>(side.name, text.sized(28)).anchored(anchor::left).at(left, 180);
    const std::string lines[] = {fmt::format("战：{}", side.power), "伤害：" + roundedUp(side.damageDealt),
                                 "剩余装甲：" + roundedUp(side.hullLeft)};
    // The three lines go down in steps of 40, at 130, 90 and 50, below the name at 180.
    double y = 130;
    for (const std::string& line : lines) {
        board.add<Label>(line, text).anchored(anchor::left).at(left, y);
        y -= 40;
    }
}

void PvpResultPopup::addRewards(const DuelSummary& summary) {
    auto& row = add<Node>().at(kRewardsAt).named("rewards");
    row.add<Label>("战斗奖励", style::caption.sized(28).colored(style::gold)).at(-220, 0);
    row.add<PriceTag>(PriceTag::kGold, summary.gold).at(-40, 0).named("rewardGold");
    row.add<PriceTag>("data/common/militaryOrders.png", summary.tokens).at(150, 0).named("rewardTokens");
}

}  // namespace ms
