/*
 * Builds a card's fixed art and text once, then swaps a separate state area whenever showState is
 * called. The constructor shows the card as not held, so a price stands there until a later call
 * brings another state. Both the month and the week card use this class and differ by art set and
 * second line.
 */
#include "app/scenes/shop/CardPanel.h"

#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/db/ShopRows.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Vec2 kFigureAt{92, CardPanel::kSize.height / 2};
constexpr double kTextLeft = 150;
constexpr Vec2 kStateAt{CardPanel::kSize.width - 84, 46};
constexpr double kIconSide = 30;
constexpr int kMonthCardDays = 30;
/// The days left stand this far under the claim art.
constexpr double kUnderArt = 2;
constexpr double kClaimRise = 14;

// Any type other than month takes the week art.
const char* artSetOf(const db::DiamondCard& card) {
    return card.type == db::CardType::month ? "yue" : "zhou";
}

}  // namespace

CardPanel::CardPanel(const db::DiamondCard& card) : ControlOf(kSize.width, kSize.height), cost_(card.cost) {
    const std::string art = artSetOf(card);
    add<Sprite>("data/shop/" + art + "Bg.png").at(center());
    add<ArmatureNode>("data/shop/" + art + "ka").at(kFigureAt).play("stand", ArmatureNode::kEndless);
    addLines(card);
    // Needs cost_, which the initializer list has already set, because the not-held state prints
    // it.
    showState({static_cast<int>(card.type), CardState::notHeld, 0});
}

void CardPanel::addLines(const db::DiamondCard& card) {
    const TextStyle text = style::overlay.sized(24);
    auto& daily = add<Row>(4).named("cardLine").anchored(anchor::left).at(kTextLeft, 142);
    daily.append<Label>("每天领取", text);
    daily.append<Sprite>("data/top/diamond.png").fitted(kIconSide, kIconSide);
    daily.append<Label>(std::to_string(card.value), style::caption.sized(28).colored(style::gold));

    auto& second = add<Row>(4).named("cardLine").anchored(anchor::left).at(kTextLeft, 104);
    // The month card states its total: 100 diamonds a day give 100 * 30 = 3000. Widening the value
    // to 64 bits before multiplying keeps a large one from overflowing an int.
    if (card.type == db::CardType::month) {
        // The total follows the card's own daily diamonds over the days that its text names.
        const std::int64_t total = std::int64_t{card.value} * kMonthCardDays;
        second.append<Label>(fmt::format("连续{}天可获得", kMonthCardDays), text.sized(19));
        second.append<Sprite>("data/top/diamond.png").fitted(kIconSide - 8, kIconSide - 8);
        second.append<Label>(fmt::format("{}回报！", total), text.sized(19).colored(style::gold));
    } else {
        second.append<Label>("与月卡同时购买更划算！", text.sized(19));
    }
}

void CardPanel::showState(const msg::CardInfo& info) {
    // The old state node goes first, so price, art and days never pile up. state_ is then pointed
    // at the new node for the next call.
    state_.remove();
    auto& state = add<Node>().named("cardState").at(kStateAt);
    state_ = state;
    if (info.state == CardState::notHeld) {
        state.add<Label>(fmt::format("￥{}", cost_), style::caption.sized(40).colored(style::gold)).named("price");
        return;
    }
    // The state's number is part of the picture's file name, so renumbering CardState means
    // renaming the art.
    const int art = static_cast<int>(info.state);
    auto& picture = state.add<Sprite>(fmt::format("data/shop/artFont{}.png", art)).named(fmt::format("artFont{}", art));
    if (info.state == CardState::toClaim) {
        // The art rises to keep the line under it on the panel.
        picture.setPosition({0, kClaimRise});
        // The line hangs by its top from the lower edge of the art: for a picture 40 high, 14 - 20
        // - 2 puts it at y = -8.
        state.add<Label>(fmt::format("剩余{}天", info.remainingDay), style::overlay.sized(20))
            .named("daysLeft")
            .anchored(anchor::top)
            .at(0, kClaimRise - picture.size().height / 2 - kUnderArt);
    }
}

}  // namespace ms
