/*
 * Lays out one goal row: the board, the title and note at the left, the reward cells after them,
 * and the claim button, go button, progress and claimed mark around one point at the right end.
 * The constructor creates all of these once; after that setState only changes what is visible and
 * how bright the row looks. The tap handlers are read at the moment of the tap, so the owner can
 * set them after construction.
 */
#include "app/scenes/shared/ClaimRow.h"

#include "app/common/Button.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr double kMargin = 24;
/// A reward cell is taller than the row and wider than the pitch: fitted, they neither cover each other nor stand out.
constexpr double kRewardScale = 0.62;
constexpr double kRewardPitch = 86;
constexpr int kMarkedCountSize = 30;
constexpr double kActionWidth = 150;
constexpr double kGoDrop = 18;
constexpr double kProgressRise = 36;
constexpr Color kDimShade{150, 145, 165};

}  // namespace

ClaimRow::ClaimRow(MyApp& app, ClaimRowOptions options, ClaimState state)
    : app_(app), options_(std::move(options)), state_(state) {
    setName("claimRow");
    const Size size = options_.size;
    setSize(size);
    board_ = add<Board>(PanelStyle::rowDark, size.width, size.height).at(center());
    const bool noted = !options_.note.empty();
    title_ = add<Label>(options_.title, style::caption.sized(28).colored(style::gold));
    // With a note the title rises 20 above the middle and the note stands 22 below it; alone, the
    // title is centred.
    title_->named("title").anchored(anchor::left).at(kMargin, size.height / 2 + (noted ? 20 : 0));
    if (noted) {
        add<Label>(options_.note, style::body.sized(20).wrapped(options_.textWidth))
            .named("note")
            .anchored(anchor::left)
            .at(kMargin, size.height / 2 - 22);
    }
    addRewards();

    const Vec2 action{size.width - kMargin - kActionWidth / 2, size.height / 2};
    claim_ = add<Button>(options_.claimPicture, options_.claimPressed).named("claim").at(action);
    claim_->onTap([this] {
        // The state is tested again at the tap, and a row without a handler ignores it.
        if (onClaim_ && state_ == ClaimState::ready) onClaim_();
    });
    const bool goes = !options_.goPicture.empty();
    if (goes) {
        go_ = add<Button>(options_.goPicture, options_.goPressed);
        // With the progress above it, the pair sits centred where the claim button stands.
        const bool progressed = !options_.progress.empty();
        go_->named("go").at(action.x, progressed ? action.y - kGoDrop : action.y).onTap([this] {
            if (onGo_) onGo_();
        });
    }
    // Above the way to the goal, or in the middle when there is none.
    const double progressY = goes ? action.y + kProgressRise : action.y;
    progress_ = add<Label>(options_.progress, style::caption.sized(24)).named("progress").at(action.x, progressY);
    if (options_.claimedStamp.empty())
        claimed_ = add<Label>(options_.claimedCaption, style::heading.sized(30).colored(style::grey));
    else
        claimed_ = add<Sprite>(options_.claimedStamp);
    claimed_->named("claimed").at(action);
    // Last, because setState uses the board, title, claim button, progress and claimed mark, which
    // must all exist by now.
    setState(state_);
}

void ClaimRow::addRewards() {
    // This is the middle of the first cell. With the default text width of 230 it is 24 + 230 + 24
    // + 43 = 321, so the cells stand at 321, 407, 493 and so on.
    const double left = kMargin + options_.textWidth + kMargin + kRewardPitch / 2;
    for (std::size_t i = 0; i < options_.rewards.size(); ++i) {
        const Reward& reward = options_.rewards[i];
        const bool marked = !options_.countMark.empty();
        GoodsStyle look{.name = false};
        // The icon's own amount is switched off here, since showAmount below writes the marked
        // one; otherwise both would show.
        if (marked) look = {.name = false, .amount = GoodsAmount::none, .currency = CurrencyLook::alone};
        auto& icon = add<GoodsIco>(app_, reward, look).named("reward");
        if (options_.itemDetail) icon.withDetail();
        icon.scaled(kRewardScale).at(left + static_cast<double>(i) * kRewardPitch, height() / 2);
        if (marked && reward.kind != RewardKind::equipment)
            icon.showAmount(options_.countMark + std::to_string(reward.count), kMarkedCountSize);
    }
}

ClaimRow& ClaimRow::onClaim(std::function<void()> handler) {
    onClaim_ = std::move(handler);
    return *this;
}

ClaimRow& ClaimRow::onGo(std::function<void()> handler) {
    onGo_ = std::move(handler);
    return *this;
}

void ClaimRow::setState(ClaimState state) {
    state_ = state;
    const bool pending = state == ClaimState::pending;
    claim_->setVisible(state == ClaimState::ready);
    // There is no go button when the options name no picture for it, so the handle is tested
    // first.
    if (go_) go_->setVisible(pending);
    progress_->setVisible(pending && !options_.progress.empty());
    claimed_->setVisible(state == ClaimState::claimed);
    // Dimming depends on the options, not on being claimed: a row may sink back while pending or
    // ready instead.
    const bool dim = state == options_.dimmed;
    board_->setColor(dim ? kDimShade : Color::white());
    title_->setTextColor(dim ? style::cream : style::gold);
}

}  // namespace ms
