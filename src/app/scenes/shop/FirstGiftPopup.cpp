/*
 * Places the rewards of a first recharge in a popup and builds the reward tile that the recharge
 * screen uses too. The constructor picks the frame by the number of entries, asks firstGiftSlot
 * where each one goes, adds its tile there and last starts a one-shot animation at the frame's top
 * edge. The slots follow from the count and the place alone.
 */
#include "app/scenes/shop/FirstGiftPopup.h"

#include "app/scenes/shared/GoodsIco.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {
namespace {

constexpr int kMostInALine = 5;
constexpr int kOneLineAtMost = 5;
constexpr double kSlotPitch = 150;
constexpr double kLineGap = 190;
constexpr Size kOneLine{820, 330};
constexpr Size kTwoLines{820, 520};
constexpr double kBelowTitle = 20;

}  // namespace

GoodsIco& addGiftTile(Node& parent, MyApp& app, const Reward& reward, GiftTile tile) {
    const bool hexagon = tile == GiftTile::hexagon;
    GoodsStyle look{.name = reward.isItem(),
                    .amount = GoodsAmount::none,
                    .background = !hexagon,
                    .stars = reward.kind == RewardKind::equipment,
                    .currency = hexagon ? CurrencyLook::alone : CurrencyLook::slot};
    if (hexagon) look.qualityFrame = "data/common/RisePrice{}.png";
    auto& cell = parent.add<GoodsIco>(app, reward, look);
    // Equipment shows no count, even when its reward carries one.
    if (reward.kind != RewardKind::equipment) cell.showPictureCount(reward.count);
    return cell;
}

// Of seven entries, three stand on the first line and four on the second. Place 5 is then slot 2
// of the second: x = (2 - 2.5) * 150 = -75 and y = -95 - 20 = -115. A place below 1 or past the
// count has no slot, nor has one on a line of more than five.
std::optional<Vec2> firstGiftSlot(int count, int place) {
    const int first = count > kOneLineAtMost ? count / 2 : count;
    const int second = count - first;
    const bool onFirst = place <= first;
    const int slot = onFirst ? place : place - first;
    const int inLine = onFirst ? first : second;
    if (place < 1 || slot > inLine || inLine > kMostInALine) return std::nullopt;
    const double x = (slot - (inLine + 1) / 2.0) * kSlotPitch;
    if (second == 0) return Vec2{x, -kBelowTitle};
    return Vec2{x, (onFirst ? kLineGap / 2 : -kLineGap / 2) - kBelowTitle};
}

FirstGiftPopup::FirstGiftPopup(MyApp& app, const std::vector<PlacedReward>& gift) {
    named("firstGift");
    // An entry without a slot is skipped below but still counts here, for the frame and the split
    // into lines.
    const int count = static_cast<int>(gift.size());
    const Size size = count > kOneLineAtMost ? kTwoLines : kOneLine;
    addFrame(size, {.closeSound = {}});
    for (const PlacedReward& entry : gift) {
        const std::optional<Vec2> slot = firstGiftSlot(count, entry.place);
        if (!slot) continue;
        addGiftTile(*this, app, entry.reward, GiftTile::circle).named("giftItem").at(*slot);
    }
    addCelebration({0, size.height / 2});
}

/// Played once and gone at its first frame event, before it has quite faded.
void FirstGiftPopup::addCelebration(Vec2 at) {
    auto& celebration = add<ArmatureNode>("data/firstRecharge/gxhdscdlb").named("celebration").at(at).atZ(3);
    celebration.playFirst();
    celebration.onAnimationEvent([&celebration](const AnimationEvent& event) {
        if (event.type == AnimationEvent::Type::ANIMATION_FRAME_EVENT) celebration.remove();
    });
}

}  // namespace ms
